#include "engine/core/string_utils.h"
#include "engine/net/url.h"
#include "platform/service_settings.h"
#include "support/faulty_disk.h"
#include "support/game/menu_steps.h"
#include "support/game/random_player.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using Manner = LoopbackServer::Manner;
using Reply = LoopbackServer::Reply;
using Dice = std::minstd_rand;

/// Put before a name, it makes one that is not shipped, so that the file has to be downloaded.
constexpr char kUnshipped[] = "9090";
constexpr char kEscapes[] = "../../../";

struct Attack {
  const char* Name;
  /// Put before the keys of pictures and the names of files in the documents.
  const char* Prefix;
  /// Spoils an honest reply.
  void (*Spoil)(Reply& reply, bool isDocument, Dice& dice);
};

void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.Name; }

/// Every value that is no array or object, changed by a function of its member's name and itself.
Json Mapped(const Json& json, const std::function<Json(std::string_view, const Json&)>& change,
            std::string_view name = {}) {
  if (!json.IsArray() && !json.IsObject()) return change(name, json);
  Json mapped = json.IsArray() ? Json(Json::Array()) : Json(Json::Object());
  for (const Json& item : json.Items()) mapped.Add(Mapped(item, change, name));
  for (const auto& [key, value] : json.Members()) mapped.Set(key, Mapped(value, change, key));
  return mapped;
}

/// The document as newer than the shipped one, and with other names in it.
Json Renamed(const Json& document, const std::string& prefix, bool isVersions) {
  return Mapped(document, [&](std::string_view name, const Json& value) -> Json {
    if (isVersions && value.IsInteger()) return value.AsInteger() + 1;
    // Half of the pictures stay, so that there is something to play.
    if (name == "Key" && std::hash<std::string>()(value.AsString()) % 2 == 0) return value;
    const bool isName = name == "Key" || name == "Modified" || name == "Sound" || name.ends_with("Image") ||
                        name.ends_with("File") || name.ends_with("FileName");
    return isName && value.IsString() ? prefix + value.AsString() : value;
  });
}

void Scramble(Reply& reply, bool isDocument, Dice& dice) {
  if (isDocument && dice() % 2 == 0) return;
  const size_t changes = dice() % 2 == 0 ? reply.Body.size() : 3;
  for (size_t change = 0; change < changes; ++change) reply.Body[dice() % reply.Body.size()] = dice();
}

void Cut(Reply& reply, bool, Dice& dice) {
  if (dice() % 3 == 0) reply.Sent = Manner::CutOff;
  if (dice() % 3 == 0) reply.Body.resize(dice() % reply.Body.size());
}

void Inflate(Reply& reply, bool, Dice& dice) {
  constexpr size_t kLarge = 4 << 20;
  if (dice() % 20 != 0) return;
  reply.Body.assign(kLarge, "[\xff"[dice() % 2]);
  if (dice() % 3 == 0) reply.Sent = Manner::Endless;
}

/// Well-formed documents whose values make no sense.
void Lie(Reply& reply, bool isDocument, Dice& dice) {
  const Json numbers[] = {0, -1, 1000, INT32_MAX, INT32_MIN};
  const Json texts[] = {"", "..", "{9} {", "0001-01-01T00:00:00", "9999-12-31T23:59:59", std::string(5000, 'w')};
  const std::optional<Json> document = isDocument ? Json::TryParse(reply.Body) : std::nullopt;
  if (!document) return;
  reply.Body = Mapped(*document, [&](std::string_view, const Json& value) {
                 if (dice() % 15 != 0) return value;
                 if (value.IsBool()) return Json(!value.AsBool());
                 return value.IsNumber() ? numbers[dice() % std::size(numbers)] : texts[dice() % std::size(texts)];
               }).Text();
}

constexpr Attack kAttacks[] = {
    {"Garbage", kUnshipped, Scramble},
    {"CutOffBodies", kUnshipped, Cut},
    {"HugeBodies", kUnshipped, Inflate},
    {"AbsurdValues", "", Lie},
    {"NamesThatClimb", kEscapes, [](Reply&, bool, Dice&) {}},
};

/// Runs on the server's threads.
std::optional<Reply> Answer(const Attack& attack, int seed, const std::string& target) {
  const std::string plain = ReplaceAll(ReplaceAll(target, EscapeUrl(kEscapes), ""), kUnshipped, "");
  const Path file = GameTest::ContentFolder() / "server" / plain.substr(1, plain.find('?') - 1);
  if (!Files::Exists(file)) return {};

  Reply reply{.Body = Files::ReadText(file)};
  const bool isDocument = !file.has_extension();
  if (isDocument) {
    const std::string prefix = file.filename() == "pages" ? kUnshipped : attack.Prefix;
    reply.Body = Renamed(Json::Parse(reply.Body), prefix, file.filename() == "versions").Text();
  }
  Dice dice(std::hash<std::string>()(fmt::format("{} {}", seed, plain)));
  // Without these two the game asks for little else, so only even seeds spoil them.
  const bool isIndex = file.filename() == "versions" || file.filename() == "pages";
  if (!isIndex || seed % 2 == 0) attack.Spoil(reply, isDocument, dice);
  return reply;
}

/// What reached the game of the bodies that were cut off. The server adds to it on its threads, the disk reads it on
/// the game's.
class CutOffBodies {
 public:
  void Add(const Reply& reply) {
    // A few bytes could be the whole of another reply.
    constexpr size_t kShortest = 64;
    const std::string received = reply.Body.substr(0, reply.Body.size() / 2);
    if (reply.Sent != Manner::CutOff || received.size() < kShortest) return;
    const std::scoped_lock lock(_mutex);
    _received.insert(received);
  }

  bool Holds(ByteView content) const {
    const std::scoped_lock lock(_mutex);
    return _received.contains(std::string(content.begin(), content.end()));
  }

 private:
  mutable std::mutex _mutex;
  std::unordered_set<std::string> _received;
};

/// A body that was cut off may be tried again, but never stored as if it were whole.
class WatchedDisk : public FaultyDisk {
 public:
  explicit WatchedDisk(const CutOffBodies& cutOffs) : _cutOffs(cutOffs) {}

  int Write(const Path& path, int descriptor, ByteView content) override {
    EXPECT_FALSE(_cutOffs.Holds(content)) << path << " holds a body that was cut off";
    return FaultyDisk::Write(path, descriptor, content);
  }

 private:
  const CutOffBodies& _cutOffs;
};

/// What the game logs about a document or a file that it has refused.
bool IsRefusal(const std::string& exception) {
  constexpr const char* kRefusals[] = {"is damaged", "ImageModel broken", "is no version"};
  return std::ranges::any_of(kRefusals, [&](const char* words) { return exception.find(words) != std::string::npos; });
}

class HostileServerJourney : public GameTest, public testing::WithParamInterface<Attack> {
 protected:
  bool IsInGameFolders(const Path& path) const {
    const auto holdsIt = [&](const Path& folder) {
      return !path.lexically_relative(folder).native().starts_with("..");
    };
    return std::ranges::any_of(_gameFolders, holdsIt);
  }

  void Play(int seed, int actions) {
    WatchedDisk disk(cutOffs);
    disk.Watch([this](const Path& file) { EXPECT_TRUE(IsInGameFolders(file.lexically_normal())) << file; });
    RandomPlayer random(*this, seed, trail);
    random.Expects = IsRefusal;
    UseSmallPreviews();
    MakeReturningPlayer(*this);
    LaunchToMainScene();
    random.ReturnToLibrary();
    random.Play(actions);
    runtime.reset();
    EXPECT_THAT(TakeExceptions(), testing::Each(testing::Truly(IsRefusal)));
  }

  TemporaryFolder scratch;
  const Path trail = scratch / "trail";
  CutOffBodies cutOffs;

 private:
  const std::vector<Path> _gameFolders{folders->Data, folders->Cloud, folders->Config, folders->State,
                                       folders->Pictures};
};

INSTANTIATE_TEST_SUITE_P(With, HostileServerJourney, testing::ValuesIn(kAttacks), testing::PrintToStringParamName());

TEST_P(HostileServerJourney, TheGamePlaysOnAndWritesOnlyToItsOwnFolders) {
  const int seed = NumberFromEnvironment("FACETON_SEED", 1);
  const int actions = NumberFromEnvironment("FACETON_ACTIONS", 200);
  const auto playAgainstServer = [&] {
    LoopbackServer server;
    server.SetScript([&](const auto& request) {
      std::optional<Reply> reply = Answer(GetParam(), seed, request.Target);
      if (reply) cutOffs.Add(*reply);
      return reply;
    });
    Inject<ServiceSettings>().ContentServers = {server.Url()};
    Play(seed, actions);
    if (seed % 2 != 0) EXPECT_THAT(server.Targets(), testing::Contains("/db/news"));
  };
  const auto playOnWhatWasStored = [&] { Play(seed + 1, actions / 4); };

  ASSERT_EQ(TryEarlierRun(playAgainstServer), RunEnd::Passed) << RandomPlayer::EndOfTrail(trail);
  ASSERT_EQ(TryEarlierRun(playOnWhatWasStored), RunEnd::Passed) << RandomPlayer::EndOfTrail(trail);
  for (const Path& made : std::filesystem::directory_iterator(home.Root())) EXPECT_TRUE(IsInGameFolders(made)) << made;
}

}  // namespace
}  // namespace Kavento::Faceton
