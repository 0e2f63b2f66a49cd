/*
 * Runs the game's content sync against loopback HTTP servers and checks which documents it asks
 * for, what catalogue comes out, and how much game time it takes when servers fail, stall or send
 * damaged data. The fixture serves one small, complete set of documents, and each test replaces
 * some of them. A test then goes through Launch, or calls RestartAndLoad and Sync itself when
 * something must be set up between the two. Stored files and the server's list of requests carry
 * over between launches in a test, so a second launch shows what the first one kept.
 */
#include <thread>

#include "engine/core/string_utils.h"
#include "shell/config/game_config.h"
#include "shell/network/network_manager.h"
#include "state/models/game_events_model.h"
#include "state/models/news_model.h"
#include "state/models/pages_model.h"
#include "state/models/servers_model.h"
#include "state/sync/database_manager.h"
#include "support/faulty_disk.h"
#include "support/game/state_test.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using Reply = LoopbackServer::Reply;

// The reply is held until the server's Release is called. HoldBack fills in a body and releases
// it; the tests of the time budget leave it empty and do not release it.
Reply Stalled() {
  Reply reply;
  reply.Sent = LoopbackServer::Manner::Stalled;
  return reply;
}

class SyncTest : public StateTest {
 public:
  // These are ten documents, one request each on a first launch. Both pages have the mark "a", so
  // a test makes a page count as changed by serving the index with another mark.
  SyncTest() {
    contentServers = {server.Url()};
    Serve("servers", R"({"Servers":[]})");
    Serve("versions", R"({"versions":{"news":7,"localization":7}})");
    Serve("pages", R"({"0":{"Modified":"a","Items":1},"1":{"Modified":"a","Items":1}})");
    Serve("page/0", R"([{"Key":"10"}])");
    Serve("page/1", R"([{"Key":"11"}])");
    Serve("top_banners", "{}");
    Serve("game_events", "{}");
    Serve("musics", "{}");
    Serve("news", R"({"Items":{"c":{"Priority":5},"a":{"Priority":1},"b":{"Priority":1}}})");
    Serve("texts/localization/en", R"({"ok":"Fine"})");
  }

  void Serve(const std::string& document, std::string text) {
    Reply reply;
    reply.Body = std::move(text);
    server.Answer("/db/" + document, reply);
  }

  /// Starts the game, and returns what its sync asked for. `meanwhile` comes between the load and the sync.
  std::vector<std::string> Launch(const Action<>& meanwhile = [] {}) {
    // The server's list grows through the whole test. After a first launch with 10 requests, a
    // second one that makes 3 finds `before` at 10, and the erase below leaves those 3.
    const size_t before = server.Targets().size();
    RestartAndLoad();
    meanwhile();
    Sync();
    Step(5);
    std::vector<std::string> documents = server.Targets();
    documents.erase(documents.begin(), documents.begin() + before);
    for (std::string& document : documents) document = ReplaceAll(document, "/db/", "");
    return documents;
  }

  std::vector<std::string> Library() { return KeysOf(state->ImageLibrary().NewImagesDict()); }

  /// Answers a document with `text`, but only so many seconds of game time after it was asked for.
  void HoldBack(LoopbackServer& holder, const std::string& document, std::string text, double seconds) {
    const std::string target = "/db/" + document;
    // Other targets get no reply from the script, so they are still answered by what Serve has
    // set. The script takes the place of an earlier one on the same server.
    holder.SetScript([target, text](const LoopbackServer::Request& request) {
      Reply reply = Stalled();
      reply.Body = text;
      return request.Target == target ? std::optional(reply) : std::nullopt;
    });
    // Counting starts at the first frame that finds the target among the requests, not when
    // HoldBack is called. With `seconds` at 8.6 and the request seen at 1.0, the release comes in
    // the first frame at or after 9.6.
    BeforeFrame.Subscribe(&listener, [&holder, target, seconds, asked = std::optional<double>()]() mutable {
      if (!asked && std::ranges::count(holder.Targets(), target) > 0) asked = Time::Now();
      // The exchange makes the release happen once: it hands back the finite delay the first time
      // and leaves infinity behind, so the time check returns early in every later frame.
      if (!asked || Time::Now() < *asked + seconds || std::exchange(seconds, kInfinity) == kInfinity) return;
      holder.Release();
      // The answer is in before the frame reads it, so the game sees it come at that moment.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
  }

  static constexpr double kInfinity = std::numeric_limits<double>::infinity();
  LoopbackServer server;
  Object listener;
};

TEST_F(SyncTest, FailingServersMoveBackAndAnOfflineRestartShowsTheSameCatalogue) {
  LoopbackServer missing;
  LoopbackServer portal;
  // The portal answers with status 200 and a web page, so the status alone does not show the
  // failure. It is the body that makes "servers" count as damaged.
  portal.SetScript([](const auto&) { return Reply{200, "<html>Sign in</html>", "text/html", {}}; });
  contentServers = {missing.Url(), portal.Url(), server.Url("/")};
  Launch();
  EXPECT_THAT(state->Servers()->Servers, ElementsAre(server.Url("/"), missing.Url(), portal.Url()));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("\"servers\" is damaged")));
  EXPECT_THAT(Library(), ElementsAre("11", "10"));
  // A single request shows that a server which failed on the first document is not tried again for
  // the other nine.
  EXPECT_THAT(missing.Targets(), ElementsAre("/db/servers"));
  EXPECT_TRUE(DatabaseManager::IsHaveInternetWhileUpdated);

  const size_t requests = server.Targets().size();
  RestartAndLoad();
  // The network goes away after the load and before the sync, so what is shown below comes from
  // stored files, and the request count must stay as it was.
  reachability->Force(NetworkReachability::NotReachable);
  Sync();
  EXPECT_THAT(Library(), ElementsAre("11", "10"));
  // "c" is served first, with priority 5, and has to come out last, offline too.
  EXPECT_THAT(state->News()->Items, ElementsAre(testing::Key("a"), testing::Key("b"), testing::Key("c")));
  EXPECT_EQ(state->Localization()->GetLocalization("en")->at("ok"), "Fine");
  EXPECT_EQ(server.Targets().size(), requests);
  EXPECT_FALSE(DatabaseManager::IsHaveInternetWhileUpdated);
  EXPECT_TRUE(NetworkManager::IsHaveNetworkError);
}

TEST_F(SyncTest, OnlyWhatChangedIsFetchedAgain) {
  EXPECT_THAT(Launch(), testing::SizeIs(10));
  // The three documents that say what has changed are fetched on every launch; the rest are
  // skipped while their versions and marks stay equal.
  EXPECT_THAT(Launch(), ElementsAre("servers", "versions", "pages"));

  // The names are capitalised here and were in small letters before. Localization stays at 7 and
  // must not be fetched, so both spellings have to be read alike; News goes from 7 to 8 and is.
  Serve("versions", R"({"Versions":{"News":8,"Localization":7}})");
  Serve("pages", R"({"0":{"Modified":"a","Items":1},"1":{"Modified":"b","Items":1}})");
  Serve("page/1", R"([{"Key":"12"}])");
  EXPECT_THAT(Launch(), ElementsAre("servers", "versions", "pages", "page/1", "news"));
  EXPECT_THAT(Library(), ElementsAre("12", "10"));
}

TEST_F(SyncTest, ANewSessionLeavesTextsAndMusicAlone) {
  // The flag is set between the load and the sync. This is a first launch, where texts and music
  // would otherwise be among the ten requests.
  EXPECT_THAT(Launch([] { RuntimeGameConfig::IsStartNewSession = true; }),
              testing::AllOf(Contains("news"), Not(Contains("musics")), Not(Contains(HasSubstr("texts")))));
}

TEST_F(SyncTest, AnUnchangedPageThatIsLostOnDiskIsDownloadedAgain) {
  // Page 0 has the served mark "a" and is kept. Page 1 has the mark "shipped", which differs, so
  // its shipped copy is replaced.
  Ship("Data/Pages.save.json", R"({"0":{"Modified":"a","Items":1},"1":{"Modified":"shipped","Items":1}})");
  Ship("Data/Images/images_0.save.json", R"([{"Key":"10"}])");
  Ship("Data/Images/images_1.save.json", R"([{"Key":"1"}])");
  EXPECT_THAT(Launch(), testing::AllOf(Contains("page/1"), Not(Contains("page/0"))));

  // The stored index still matches the served one, so the unreadable file is the sole reason to
  // ask for page 1 again.
  Files::Write(DataFile("Data/Images/images_1.save"), "damaged");
  EXPECT_THAT(Launch(), ElementsAre("servers", "versions", "pages", "page/1"));
  EXPECT_THAT(Library(), ElementsAre("11", "10"));
}

TEST_F(SyncTest, APageThatFailsKeepsItsStoredCopyAndIsAskedForNextTime) {
  Launch();
  Serve("pages", R"({"0":{"Modified":"b","Items":1},"1":{"Modified":"b","Items":1}})");
  Serve("page/0", R"([{"Key":"20"}])");
  Serve("page/1", "[{");
  {
    // Just the file of page 0 fails to be written; the index and other files are stored as usual.
    // The block ends the fault before the next launch.
    FaultyDisk disk("images_0");
    disk.FillUp();
    Launch();
    EXPECT_THAT(TakeExceptions(), UnorderedElementsAre(HasSubstr("images_0"), HasSubstr("\"page/1\" is damaged")));
  }
  // Page 0 was received but not stored, and its new picture is still shown in this session. Page 1
  // could not be read, so its old picture stays.
  EXPECT_THAT(Library(), ElementsAre("20", "11"));
  // Neither failure may be recorded as done: both pages are asked for again although the served
  // marks have not changed since.
  EXPECT_THAT(Launch(), ElementsAre("servers", "versions", "pages", "page/1", "page/0"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("\"page/1\" is damaged")));
}

TEST_F(SyncTest, AStrictTableWithABadMemberOrALenientOneOfTheWrongKindIsDroppedAndABadPictureAlone) {
  Serve("news", R"({"Items":{"a":{"Priority":"soon"}}})");
  Serve("texts/localization/en", R"("Fine")");
  // The first two pictures are dropped for their keys, and each is reported. The third has a
  // `Popular` of the wrong kind, which costs it neither its place nor a report.
  Serve("page/0", R"([{"Key":""},{"Key":"../10"},{"Key":"10","Popular":[]}])");
  Launch();
  EXPECT_THAT(state->News()->Items, IsEmpty());
  EXPECT_EQ(state->Localization()->GetLocalization("en"), nullptr);
  EXPECT_THAT(Library(), ElementsAre("11", "10"));
  EXPECT_THAT(TakeExceptions(), UnorderedElementsAre(HasSubstr("ImageModel broken: 0 "), HasSubstr("\"../10\""),
                                                     HasSubstr("\"news\""), HasSubstr("\"texts/localization/en\"")));
}

TEST_F(SyncTest, APageThatTheDeviceLacksIsAskedForAfterAChangedOneWasLeftForLackOfTime) {
  Ship("Data/Pages.save.json", R"({"1":{"Modified":"a","Items":1}})");
  Ship("Data/Images/images_1.save.json", R"([{"Key":"1"}])");
  // Past the sync's deadline, but before the index's time-out.
  HoldBack(server, "pages", R"({"0":{"Modified":"a","Items":1},"1":{"Modified":"b","Items":1}})", 8.6);
  RestartAndLoad();
  http->Patience = std::chrono::milliseconds(200);
  Sync();
  // Page 0 has no copy on the device and is fetched even this late. Page 1 has an older copy, so
  // it can wait, and its shipped picture "1" stays in the library.
  EXPECT_THAT(server.Targets(), testing::AllOf(Contains("/db/page/0"), Not(Contains("/db/page/1"))));
  EXPECT_THAT(Library(), UnorderedElementsAre("10", "1"));
}

TEST_F(SyncTest, EveryServerGetsTheLongerTimeOutOfTheGameEvents) {
  LoopbackServer second;
  contentServers = {server.Url(), second.Url()};
  Serve("versions", R"({"Versions":{"GameEvents":5}})");
  server.Answer("/db/game_events", {.Status = 404});
  // A slow index leaves the events 2 seconds, which they raise to 3.
  HoldBack(server, "pages", R"({"0":{"Modified":"a","Items":1}})", 4.5);
  // The first server answers 404, so the events must come from this one. Its 2.5 seconds lie
  // between the 2 that are left and the raised 3, so the answer arrives in time only if the second
  // server gets the longer limit too.
  HoldBack(second, "game_events", "{}", 2.5);
  RestartAndLoad();
  http->Patience = std::chrono::milliseconds(200);
  Sync();
  EXPECT_THAT(second.Targets(), Contains("/db/game_events"));
  EXPECT_EQ(state->GameEvents()->Timestamp, 5);
}

TEST_F(SyncTest, StalledServersCostNoMoreThanTheBudget) {
  // This launch stores a full catalogue, which the stalled launches below must still show.
  Launch();
  server.SetScript([](const auto&) { return Stalled(); });
  for (const int serverCount : {1, 2, 6}) {
    contentServers.clear();
    // One stalled server stands in for several: the paths /0, /1 and so on make its addresses
    // differ, so the sync treats them as separate servers.
    for (int number = 0; number < serverCount; ++number)
      contentServers.push_back(server.Url(fmt::format("/{}", number)));
    RestartAndLoad();
    http->Patience = {};
    const double start = Time::Now();
    Sync();
    EXPECT_LE(Time::Now() - start, 10) << serverCount;
    EXPECT_THAT(Library(), ElementsAre("11", "10"));
  }
}

TEST_F(SyncTest, StalledPagesCostNoMoreThanTheBudget) {
  Serve("pages", R"({"0":{},"1":{},"2":{},"3":{},"4":{},"5":{}})");
  server.SetScript([](const auto& request) {
    return request.Target.starts_with("/db/page/") ? std::optional(Stalled()) : std::nullopt;
  });
  RestartAndLoad();
  http->Patience = std::chrono::milliseconds(500);
  const double start = Time::Now();
  Sync();
  EXPECT_LE(Time::Now() - start, 10);
  // The last of six stalled pages is still asked for, so the earlier ones must not use up the
  // budget one after another.
  EXPECT_THAT(server.Targets(), Contains("/db/page/5"));
}

TEST_F(SyncTest, AServedListTakesOverUntilOtherServersAreConfigured) {
  // The doubled braces are literal ones for the formatter. The list puts the usable address last,
  // behind a file address and one that will hold the CDN marker.
  Serve("servers", fmt::format(R"({{"Servers":["file:///etc","{}","{}"]}})", server.Url("/cdn"), server.Url()));
  RestartAndLoad();
  config->CdnMarker = "/cdn";
  Sync();
  EXPECT_THAT(state->Servers()->Servers, ElementsAre(server.Url(), "file:///etc", server.Url("/cdn")));
  // The marked address goes to the end of the list and is not asked, since the plain one answers.
  EXPECT_THAT(server.Targets(), Not(Contains(HasSubstr("/cdn"))));
  EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("file:///etc")));
  RestartAndLoad();
  EXPECT_THAT(state->Servers()->Servers, testing::SizeIs(3));

  // A changed configuration outweighs the stored list, which the restart above had still used.
  contentServers = {server.Url("/other")};
  RestartAndLoad();
  EXPECT_THAT(state->Servers()->Servers, ElementsAre(server.Url("/other")));

  contentServers.clear();
  // With no servers at all the sync makes no request and must still finish as connected.
  EXPECT_THAT(Launch(), IsEmpty());
  EXPECT_EQ(DatabaseManager::Status, GameEnums::DatabaseStatus::Connected);
}

}  // namespace
}  // namespace Kavento::Faceton
