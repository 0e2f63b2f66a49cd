/*
 * Checks the device services against a simulated phone: a test sets device fields or window sizes,
 * calls a service, and compares layout values, answers or the Java calls that came out. Listen has
 * to run before the calls it should record, since it subscribes to them as they happen. The
 * recorded lines keep their order, so one comparison covers arguments, order and the absence of
 * further calls to the chosen methods.
 */
#include "engine/render/display.h"
#include "engine/ui/builder.h"
#include "platform/desktop/phone/notification_center.h"
#include "services/analytics/analytics_bundle_id.h"
#include "services/android/action_sheet_tool.h"
#include "services/android/android_title_bar.h"
#include "services/android/status_bar_wrapper.h"
#include "services/android/vibro_wrapper.h"
#include "services/notifications/notifications_manager.h"
#include "services/screen/display_info.h"
#include "services/screen/safe_area.h"
#include "services/screen/screen.h"
#include "support/game/game_test.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceTest : public GameTest {
 public:
  /// Notes the calls of those Java methods, with their arguments that are numbers or flags.
  void Listen(std::set<std::string> methods) {
    // The set is captured by value because the subscription outlives this call, and the fixture by
    // pointer because the lines go into its vector.
    java->OnCall.Subscribe(&*runtime, [this, methods](const JavaCall& call) {
      if (!methods.contains(call.Member)) return;
      std::string& text = calls.emplace_back(call.Member);
      const auto append = [&]<class T>(const T& value) {
        // Strings and objects add nothing to the line, so a call that takes an object alone is
        // recorded as its bare name.
        if constexpr (std::is_arithmetic_v<T>) text += fmt::format(" {}", value);
      };
      for (const JavaValue& argument : call.Arguments) std::visit(append, argument);
    });
  }

  std::vector<std::string> calls;
};

TEST_F(DeviceTest, TheWindowIsAPhoneAtAnySizeUntilItIsTwoByThree) {
  // A window counts as a tablet from a width to height ratio of 2:3, which 768 by 1152 meets
  // exactly. The densities equal the short side over 360 on phones and over 768 on tablets: 1440 /
  // 360 is 4 and 1536 / 768 is 2.
  const std::tuple<IVec2, bool, float> windows[] = {
      {{360, 640}, false, 1}, {{1440, 3200}, false, 4}, {{768, 1152}, true, 1}, {{3072, 1536}, true, 2}};
  for (const auto& [size, isTablet, density] : windows) {
    Display::SetMetrics({.Size = size});
    EXPECT_THAT((std::array{DisplayInfo::IsTablet(), DisplayInfo::Check34Screen(), Screen::IsTablet()}),
                testing::Each(isTablet));
    EXPECT_THAT((std::array{DisplayInfo::Density(), Screen::Density()}), testing::Each(density));
  }
  Display::SetMetrics({.Size = {1080, 2400}});
  device->ForcedDpi = 0;
  // With a forced dpi of 0 the size still comes out finite: the diagonal of about 2,632 pixels
  // over 96 is 27.4.
  EXPECT_NEAR(DisplayInfo::GetScreenSize(), 27.4, 0.1);
}

TEST_F(DeviceTest, SafeAreasFollowTheInsetsWithoutAccumulating) {
  device->TopInset = 45;
  device->BottomInset = 15;
  const Node canvas = NewCanvas("Screen");
  const Node bar = AddNode(canvas, "Bar").Height(100).Top().Add<SafeAreaHeight>();
  const Node button = AddNode(canvas, "Button").Size(10).Bottom(20).Add<SafeAreaOffset>(false);
  const Node page = AddNode(canvas, "Page").Add<SafeAreaResizer>(true);
  Step(2);
  // Insets count double in canvas units here: 100 + 2 * 45 is 190, and below 20 + 2 * 15 is 50.
  EXPECT_FLOAT_EQ(bar->Size().y, 190);
  EXPECT_FLOAT_EQ(button->AnchoredPosition().y, 50);
  EXPECT_FLOAT_EQ(page->OffsetMin().y, 90);

  device->StatusBarHeight = 20;
  SetWindowSize({540, 1200});
  Step(2);
  // The growth starts from the original height, 100 + 2 * 20, and not from the 190 reached before.
  // The button likewise stays at 50 instead of moving up by another 30.
  EXPECT_FLOAT_EQ(bar->Size().y, 140);
  EXPECT_FLOAT_EQ(button->AnchoredPosition().y, 50);
  EXPECT_FLOAT_EQ(page->OffsetMax().y, -40);
}

TEST_F(DeviceTest, TheStatusBarHidesWithoutFocusAndReturnsAsItWasLastActivated) {
  Listen({"InitializeActivity", "SetActive", "SetThemeStatusBar"});
  device->StatusBarHeight = 96;
  StatusBarWrapper::SetActive(true, StatusBarTheme::Black);
  // Before Initialize the height reads 0 although the device reports 96, and the activation above
  // reaches no Java method.
  EXPECT_EQ(StatusBarWrapper::BarHeight(), 0);

  StatusBarWrapper::Initialize();
  StatusBarWrapper::Initialize();
  StatusBarWrapper::SetTheme(StatusBarTheme::Light);
  Inject<Application>().SetFocus(false);
  Inject<Application>().SetFocus(true);
  // The second Initialize adds no call. Regaining focus sends theme 1 from the early SetActive,
  // not the 0 that SetTheme sent in between.
  EXPECT_THAT(calls, ElementsAre("InitializeActivity", "SetThemeStatusBar 0", "SetActive false 1", "SetActive true 1"));
  EXPECT_EQ(StatusBarWrapper::BarHeight(), 96);
}

TEST_F(DeviceTest, VibrationUsesEffectsFromAndroid8OnAndTheSystemBarsHearOnlyOfChanges) {
  Listen({"vibrate", "createOneShot", "setSystemUiVisibility"});
  for (const int level : {25, 26}) {
    device->SdkLevel = level;
    VibroWrapper::PlayVibroLite(35);
    EXPECT_EQ(VibroWrapper::HasAmplituideControl(), level == 26);
    AndroidTitleBar::Set({.statusBarState = AndroidTitleBar::States::Hidden, .dimmed = true});
  }
  Step();
  // Level 25 passes the duration straight to vibrate, while level 26 wraps it in an effect object,
  // hence the bare name. Two equal Set calls produce one visibility call, with Android's
  // fullscreen flag 4 and low profile flag 1 combined.
  EXPECT_THAT(calls, ElementsAre("vibrate 35", "createOneShot 35 -1", "vibrate", "setSystemUiVisibility 5"));
  EXPECT_EQ(AnalyticsBundleId::BundleId(), "40500");
}

TEST_F(DeviceTest, OnlyTheLatestActionSheetRequestIsAnswered) {
  LaunchToMainScene();
  std::vector<ActionSheetResult> answers;
  ActionSheetTool::ShowSharePhotoVideoActionSheet([](ActionSheetResult) { ADD_FAILURE(); });
  ActionSheetTool::ShowSharePhotoVideoActionSheet([&](ActionSheetResult result) { answers.push_back(result); });
  // Both answers go to the second callback, and the first one would fail the test if it ran.
  prompts->Press(1);
  prompts->Dismiss();
  EXPECT_THAT(answers, ElementsAre(ActionSheetResult::Video, ActionSheetResult::Cancel));
}

TEST_F(DeviceTest, NotificationsArePlannedOnceThePermissionIsSettled) {
  Listen({"FireNotification"});
  NotificationsManager& manager = NotificationsManager::Instance();
  // Bound once and read after each stage, so it has to refer to the live list and not to a copy.
  const auto& planned = Inject<NotificationCenter>().Planned();
  Notification notification{.Id = 101, .Data = {{{"type", "101"}}}, .TargetTime = DateTime::Now().AddSeconds(90.7)};

  script->Next(SdkCall::Permission, SdkAnswer::Failure());
  manager.Initialize("facetonart");
  Step();
  manager.SendNotification(notification);
  EXPECT_THAT(planned, IsEmpty());

  // Initializing again does not repeat the failed permission request, yet notifications sent from
  // here on go through.
  manager.Initialize("facetonart");
  manager.SendNotification(notification);
  notification.RepeatIntervalType = Notification::EnumTimeType::Weeks;
  notification.RepeatInterval = 2;
  notification.EndRepeatTime = DateTime::Now().AddSeconds(-5.5);
  manager.SendNotification(notification);
  EXPECT_EQ(script->Count(SdkCall::Permission), 1);
  // Seconds lose their fraction toward zero, 90.7 to 90 and -5.5 to -5. Two weeks are 2 * 7 *
  // 86,400 = 1,209,600 seconds, and without a repeat the last two values are 0 and -1.
  EXPECT_THAT(calls,
              ElementsAre("FireNotification 90 101 false true 0 -1", "FireNotification 90 101 false true 1209600 -5"));
  EXPECT_THAT(planned, ElementsAre(testing::Field(&PlannedNotification::Link, "facetonart://notification?type=101")));

  manager.CancelID(101, false);
  EXPECT_THAT(planned, IsEmpty());
}

}  // namespace
}  // namespace Kavento::Faceton
