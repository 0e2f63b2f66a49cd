/*
 * Puts a services.json into the config folder and checks the settings, remote values and logged
 * messages that come of it. Some tests install the desktop platform over the file and ask the
 * injected services; the others call ServicesFile directly. The file is rejected as a whole when
 * it is malformed or a value has the wrong type, while unknown keys are named and the rest is
 * used. Remote values count from a successful fetch on, and until then the defaults answer.
 */
#include "engine/core/string_utils.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/firebase.h"
#include "support/platform_test.h"

namespace Kavento {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ServicesFileTest : public SystemsTest {
 public:
  void InstallWith(std::string_view text) {
    // The file has to be there before the platform is installed, as the installed services take
    // their values from it.
    Files::Write(folders->Config / "services.json", text);
    InstallDesktopPlatform(Services());
  }
};

TEST_F(ServicesFileTest, RemoteValuesArriveAsTextsOverTheDefaultsOnceFetched) {
  InstallWith(R"({"remote": {"text": "a", "number": 45, "flag": true, "list": [0.5, 2]},
                  "content_servers": ["https://a.example/"], "ads": {"fill": false, "max": {"banner": ""}}})");
  EXPECT_THAT(Inject<ServiceSettings>().ContentServers, ElementsAre("https://a.example/"));
  EXPECT_EQ(Inject<ServiceSettings>().Max.BannerKey, "");
  EXPECT_FALSE(Inject<LocalSettings>().AdFill);

  FirebaseRemoteConfig& remote = Inject<FirebaseRemoteConfig>();
  const auto values = [&] {
    std::vector<std::string> texts;
    // One text per key, in this order, so that a single comparison covers all five. A key without
    // a value leaves nothing between its separators.
    for (const char* key : {"text", "number", "flag", "list", "other"}) texts.push_back(remote.GetValue(key));
    return Join(texts, "|");
  };
  remote.SetDefaults({{"text", "default"}, {"other", "kept"}}, [] {});
  // Applies to the next fetch alone; the second one below has no scripted answer and succeeds.
  Inject<SdkScript>().Next(SdkCall::RemoteFetch, SdkAnswer::Failure());
  remote.FetchAndActivate([] {});
  EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Pending);
  Step();
  EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
  // After the failure "text" and "other" give their defaults, and the three keys that have none
  // give empty texts.
  EXPECT_EQ(values(), "default||||kept");

  remote.FetchAndActivate([] {});
  Step();
  // Fetched values replace defaults key by key, so "other", which the file lacks, keeps its own.
  // True arrives as "1", and the list as JSON text without the space that the file has.
  EXPECT_EQ(values(), "a|45|1|[0.5,2]|kept");
}

TEST_F(ServicesFileTest, AMalformedFileGetsOneClearMessageAndOnlyDefaults) {
  // Four of the cases also set "notifications" to false, and the expectation of true, the default,
  // shows that this valid value is dropped with the rest. Without it a partly applied file would
  // go unnoticed.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"notifications": false,)", "line 1"},
      {"[]", "one JSON object"},
      {R"({"notifications": false, "ads": {"fill": "no"}})", R"("ads.fill" must be true or false)"},
      {R"({"notifications": false, "ads": {"consent": "yes"}})", R"("ads.consent" must be "applies")"},
      {R"({"content_servers": [1]})", R"("content_servers" must be a list of texts)"},
      {R"({"notifications": false, "remote": []})", R"("remote" must be an object)"},
  };
  const Path file = folders->Config / "services.json";
  const std::string named = fmt::format("The file {} is damaged: ", file.string());
  for (const auto& [text, message] : cases) {
    Files::Write(file, std::string_view(text));
    EXPECT_TRUE(ServicesFile::Load(folders->Config).Local.Notifications) << text;
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(AllOf(testing::StartsWith(named), HasSubstr(message))));
  }

  Files::Delete(file);
  // Creating a folder below the path makes services.json itself a folder, which is why the file is
  // deleted first.
  Files::CreateFolder(file / "in its place");
  EXPECT_TRUE(ServicesFile::Load(folders->Config).Local.Notifications);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(named + "it is a folder. Using the default settings."));
}

TEST_F(ServicesFileTest, SettingsThatTheGameDoesNotKnowAreNamedInOneLineAndTheOthersAreUsed) {
  const Path file = folders->Config / "services.json";
  // Misspelled keys stand beside correct ones at each level: "notification" is ignored while
  // "notifications" still turns the setting off. Unlike a value of the wrong type, an unknown key
  // does not cost the file its other settings.
  Files::Write(file, std::string_view(R"({"content_server": ["https://a.example/"], "notifications": false,
      "ads": {"fill": false, "max": {"sdk_kye": "key", "banner": ""}, "waterfal": {"high": ""}},
      "attribution": {"netwrok": "Ads", "campaign": "spring"}, "notification": true})"));
  const ServicesFile loaded = ServicesFile::Load(folders->Config);
  EXPECT_FALSE(loaded.Local.Notifications);
  EXPECT_FALSE(loaded.Local.AdFill);
  EXPECT_EQ(loaded.Services.Max.BannerKey, "");
  EXPECT_EQ(loaded.Local.Attribution.Campaign, "spring");
  // The matcher fixes the order: unknown keys of the top level first, then those of "ads" before
  // those of the "max" inside it. An unknown object is named once, without its contents, so "high"
  // does not appear.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(fmt::format(R"(The file {} holds settings that the game does not know, and ignores: )"
                                      R"("content_server", "notification", "ads.waterfal", "ads.max.sdk_kye", )"
                                      R"("attribution.netwrok".)",
                                      file.string())));

  // Loading accepts any key under "remote"; unknown ones are reported after a fetch, as the next
  // test shows.
  Files::Write(file, std::string_view(R"({"notifications": false, "remote": {"anything": 1}, "ads": {"max": {}}})"));
  EXPECT_FALSE(ServicesFile::Load(folders->Config).Local.Notifications);
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
}

TEST_F(ServicesFileTest, RemoteValuesOfKeysThatTheGameDoesNotReadAreNamedOnceFetched) {
  InstallWith(R"({"remote": {"inter_time_delay": 30, "LinkTerms": "https://terms.example/", "mail_suport": "a@b.c"}})");
  FirebaseRemoteConfig& remote = Inject<FirebaseRemoteConfig>();
  // The file's 30 replaces the default 60 as a text. The two keys named below have no default
  // here: "mail_suport" does not match "mail_support".
  remote.SetDefaults({{"inter_time_delay", "60"}, {"mail_support", ""}}, [] {});
  remote.FetchAndActivate([] {});
  Step();
  EXPECT_EQ(remote.GetValue("inter_time_delay"), "30");
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(fmt::format(R"(The file {} holds remote values that the game does not know, and ignores: )"
                                      R"("remote.LinkTerms", "remote.mail_suport".)",
                                      (folders->Config / "services.json").string())));
}

TEST_F(ServicesFileTest, TheDocumentedExampleIsTheDefaults) {
  const std::string page = Files::ReadText(FACETON_SOURCE_DIR "/docs/services.md");
  // The example runs from the first brace that ends a line to the code fence after it. Searching
  // for the fence from start skips the one that opens the block. If the page has no such brace,
  // start is npos and substr throws, which fails the test.
  const size_t start = page.find("{\n");
  const ServicesFile file = ServicesFile::Parse(page.substr(start, page.find("```", start) - start));
  const ServicesFile defaults;
  // An empty Unknown shows that the page spells its keys as the parser does; the lines below
  // compare values, so changing one of these defaults means changing the page too.
  EXPECT_THAT(file.Unknown, testing::IsEmpty());
  EXPECT_EQ(file.Services.Attribution.AppToken, defaults.Services.Attribution.AppToken);
  EXPECT_EQ(file.Services.Max.RewardedKey, defaults.Services.Max.RewardedKey);
  EXPECT_EQ(file.Services.Waterfall.InterLow, defaults.Services.Waterfall.InterLow);
  EXPECT_EQ(file.Local.Consent, defaults.Local.Consent);
}

}  // namespace
}  // namespace Kavento
