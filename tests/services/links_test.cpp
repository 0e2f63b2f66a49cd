/*
 * Follows deep links from their text to their effects: parsing, unlocking a picture, handing its
 * id to the main menu and reporting to analytics. Links arrive either with the launch, through
 * LaunchWith, or while the game runs, through OnLinkReceived.
 */
#include "services/links/deep_links_manager.h"
#include "state/runtime_game_config.h"
#include "support/game/game_test.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kHiddenPicture[] = "1767225600202";

class LinksTest : public GameTest {
 public:
  void LaunchWith(std::string link) {
    // Subscribing comes before the launch because the event is raised during it, and the stored id
    // is read at that very moment.
    DeepLinksManager::OnBonusImageWaiting.Subscribe(
        &*runtime, [this] { handedOver.push_back(store->GetString("unhide_bonus_image")); });
    // The session that carries the link has to be bound before the launch that reads it.
    Services().BindInstance<AppLinks>(std::make_shared<DesktopSession>(false, std::move(link)));
    LaunchToMainScene();
    player.Wait(3);
  }

  static std::vector<Json> LinkEvents() {
    std::vector<Json> events = ReadAnalytics();
    std::erase_if(events, [](const Json& event) { return event["event"].AsString() != "app_deeplink_open"; });
    return events;
  }

  /// The ids that were left for the main menu to unlock.
  std::vector<std::string> handedOver;
};

TEST(DeepLinkDataTest, Parses) {
  // In the second case a=1=2 and bare are dropped for not having exactly one equals sign, the
  // later k replaces the first, and e keeps its empty value. A link without a question mark,
  // scheme or host parses to nothing at all.
  const std::pair<const char*, const char*> cases[] = {
      {"facetonart://notification?type=7", "facetonart|notification| type:7"},
      {"x:a://b/c?k=1&a=1=2&bare&k=2?&e=", "a|b/c| k:2? e:"},
      {"a://b?", "a|b|"},
      {"a://b", "||"},
      {"://b?k=1", "||"},
      {"a://?k=1", "||"},
      {"", "||"},
  };
  for (const auto& [link, expected] : cases) {
    const auto data = DeepLinksManager::DeepLinkData::Parse(link);
    std::string text = data.Scheme + "|" + data.Host + "|";
    for (const auto& [name, value] : data.Parameters) text += " " + name + ":" + value;
    EXPECT_EQ(text, expected) << link;
  }
}

TEST_F(LinksTest, TheLaunchLinkHandsItsPictureToTheMainMenuAndIsReportedOnce) {
  LaunchWith(fmt::format("facetonart://open?id={}&utm=x&type=mail", kHiddenPicture));
  EXPECT_THAT(handedOver, ElementsAre(kHiddenPicture));
  EXPECT_TRUE(state->IsUnlockedImage(kHiddenPicture));

  const std::vector<Json> events = LinkEvents();
  // Stops the test here if the list is empty, since the lines below index its first element.
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0]["parameters"]["picture_id"].AsString(), kHiddenPicture);
  EXPECT_EQ(events[0]["parameters"]["type"].AsString(), "mail");
  EXPECT_THAT(events[0]["parameters"]["session_id"].AsString(), testing::StartsWith("0001"));
}

TEST_F(LinksTest, MalformedAndHostileLinksChangeNothing) {
  LaunchWith("facetonart://open?id=../../UserData&type=\xff%n{}");
  // The explicit length 8 keeps the zero byte and the 2 after it, which a plain C string would cut
  // off. Two links carry the real picture id, but under the names ?id and ID.
  for (const std::string& link : {std::string("?"),
                                  {"facetonart://open"},
                                  {"a?id="},
                                  {"a?=&&=="},
                                  {"a??id=1767225600202"},
                                  {"a?ID=1767225600202"},
                                  {"a?id=1\0002", 8},
                                  "a?id=" + std::string(100'000, '9'),
                                  std::string(100'000, '&') + "?&"}) {
    Inject<AppLinks>().OnLinkReceived.Raise(link);
    Step(2);
  }
  EXPECT_THAT(state->UnlockedImages(), IsEmpty());
  EXPECT_THAT(handedOver, IsEmpty());
  // Ten links were delivered, counting the launch, so some go unreported, while others are
  // reported although they unlock nothing.
  EXPECT_EQ(LinkEvents().size(), 7);
}

}  // namespace
}  // namespace Kavento::Faceton
