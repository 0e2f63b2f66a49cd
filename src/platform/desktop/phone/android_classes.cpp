/*
 * Fills the bridge's table with the Android classes and plug-ins, one body or constant for a class
 * and member. Calls are routed by class name, so a chain such as activity, window, view works
 * because a member hands back an object that names the next class. Bodies that need a service look
 * it up when they are called and see its state at that moment, while constants are fixed when the
 * table is filled. Dialogs answer later, through a message that the bridge raises.
 */
#include "engine/core/application.h"
#include "engine/core/string_utils.h"
#include "engine/core/workers.h"
#include "engine/storage/folders.h"
#include "platform/app_package.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "platform/desktop/phone/desktop_device.h"
#include "platform/desktop/phone/desktop_java_bridge.h"
#include "platform/desktop/phone/desktop_session.h"
#include "platform/desktop/phone/notification_center.h"
#include "platform/desktop/phone/watchdog.h"

namespace Kavento {
namespace {

using namespace JavaClasses;

constexpr char kActivity[] = "android.app.Activity";
constexpr char kPackageManager[] = "android.content.pm.PackageManager";
constexpr char kPackageInfo[] = "android.content.pm.PackageInfo";
constexpr char kWindowManager[] = "android.view.WindowManager";
constexpr char kDisplay[] = "android.view.Display";
constexpr char kWindow[] = "android.view.Window";
constexpr char kView[] = "android.view.View";
constexpr char kVibrator[] = "android.os.Vibrator";

DesktopDevice& Phone() { return Inject<DesktopDevice>(); }

/// Two digits for each number of the version: 4.5.0 is 40500.
int VersionCode() {
  // The numbers fold in from the left: 4, then 4 * 100 + 5 = 405, then 405 * 100 + 0 = 40500. A
  // part that does not parse counts as 0. A part has to stay below 100, or it carries into the one
  // before it, and the count of parts matters too: 4.5 gives only 405.
  int code = 0;
  for (std::string_view number : SplitViews(Application::Version(), '.')) {
    code = code * 100 + ParseNumber<int>(number).value_or(0);
  }
  return code;
}

void DefineActivity(DesktopJavaBridge& java) {
  // A body and not a constant, so that a test can change the level after the table is filled.
  java.Define(kBuildVersion, "SDK_INT", [](const JavaCall&) { return Phone().SdkLevel; });
  java.DefineConstant(kPlayer, "currentActivity", JavaObject{kActivity});
  java.Define(kActivity, "moveTaskToBack", [](const JavaCall&) {
    Inject<DesktopSession>().MoveToBackground();
    return true;
  });
  java.Define(kActivity, "runOnUiThread", [](const JavaCall& call) {
    // The listener hears "run" from the main thread's queue, not from inside this call.
    MainThread::Post(std::bind_front(call.Argument<JavaListener>(0).OnCall, "run"));
  });
  java.Define(kActivity, "getSystemService", [](const JavaCall& call) {
    // Another service name gets an empty value, not an error.
    return call.Argument<std::string>(0) == "vibrator" ? JavaValue(JavaObject{kVibrator}) : JavaValue();
  });
  java.DefineConstant(kActivity, "getPackageName", kPackageName);
  java.DefineConstant(kActivity, "getPackageManager", JavaObject{kPackageManager});
  java.DefineConstant(kPackageManager, "getPackageInfo", JavaObject{kPackageInfo});
  // Worked out once, here, so the application's version has to be known before the table is
  // filled.
  java.DefineConstant(kPackageInfo, "versionCode", VersionCode());
}

void DefineDisplay(DesktopJavaBridge& java) {
  const auto density = [](const JavaCall&) { return DesktopDevice::Density(); };
  java.DefineConstant(kActivity, "getWindowManager", JavaObject{kWindowManager});
  java.DefineConstant(kWindowManager, "getDefaultDisplay", JavaObject{kDisplay});
  // Nothing needs to be written into the metrics object that a caller passes: its density is found
  // by class name and computed when it is read.
  java.DefineConstant(kDisplay, "getMetrics");
  java.DefineConstant(kDisplayMetrics, "new");
  java.Define(kDisplayMetrics, "density", density);
  java.Define(kScreenTools, "getScreenDensity", density);
  java.Define(kActivity, "getTopSafeAreaHeight", [](const JavaCall&) { return Phone().TopInset; });
}

/// A window has no system bars to show or colour.
void DefineSystemBars(DesktopJavaBridge& java) {
  const auto height = [](const JavaCall&) { return Phone().StatusBarHeight; };
  java.Define(kStatusBar, "GetHeight", height);
  java.Define(kSystemTool, "HeightStatusBar", height);
  // These do nothing, but they have to be in the table, since the bridge throws for a member it
  // does not know.
  for (const char* method : {"InitializeActivity", "SetActive", "SetThemeStatusBar"}) {
    java.DefineConstant(kStatusBar, method);
  }
  java.DefineConstant(kActivity, "getWindow", JavaObject{kWindow});
  for (const char* method : {"setFlags", "setStatusBarColor", "setNavigationBarColor"}) {
    java.DefineConstant(kWindow, method);
  }
  java.DefineConstant(kWindow, "getDecorView", JavaObject{kView});
  java.DefineConstant(kView, "setSystemUiVisibility");
}

/// It takes every request, and has nothing to shake.
void DefineVibrator(DesktopJavaBridge& java) {
  // One flag answers both questions, so a phone with a vibrator also claims control of its
  // strength.
  const auto hasVibrator = [](const JavaCall&) { return Phone().HasVibrator; };
  java.Define(kVibrator, "hasVibrator", hasVibrator);
  java.Define(kVibrator, "hasAmplitudeControl", hasVibrator);
  java.DefineConstant(kVibrator, "vibrate");
  java.DefineConstant(kVibrator, "cancel");
  java.DefineConstant(kVibrationEffect, "DEFAULT_AMPLITUDE", -1);
  // Both factories give an object of the effect's own class, which a caller can pass on to
  // "vibrate"; the constant there ignores its arguments.
  java.DefineConstant(kVibrationEffect, "createOneShot", JavaObject{kVibrationEffect});
  java.DefineConstant(kVibrationEffect, "createWaveform", JavaObject{kVibrationEffect});
}

void FireNotification(const JavaCall& call) {
  // Indexes into the call's arguments: title 1, message 2, delay 3, id 4, then repeat 10, its end
  // 11 and the link 12. Those in between are not read. The types count as well: the id is a 32-bit
  // number and the times are 64-bit, and a mismatch throws JavaError before anything is planned.
  enum Place { kTitle = 1, kMessage, kDelay, kId, kRepeat = 10, kRepeatEnd, kLink };
  const auto fromNow = [&](Place place) {
    return DateTime::UtcNow().AddSeconds(static_cast<double>(call.Argument<int64_t>(place)));
  };
  // An end of -1 means that the notification repeats without one. Any other end counts from now
  // and not from the first showing: with a delay of 3600 and an end of 86400, it is first due in
  // an hour and the repeats stop a day from now.
  const bool hasEnd = call.Argument<int64_t>(kRepeatEnd) != -1;
  Inject<NotificationCenter>().Plan({.Id = call.Argument<int32_t>(kId),
                                     .Title = call.Argument<std::string>(kTitle),
                                     .Message = call.Argument<std::string>(kMessage),
                                     .Link = call.Argument<std::string>(kLink),
                                     .Due = fromNow(kDelay),
                                     .RepeatSeconds = call.Argument<int64_t>(kRepeat),
                                     .RepeatUntil = hasEnd ? std::optional(fromNow(kRepeatEnd)) : std::nullopt});
}

void DefinePushManager(DesktopJavaBridge& java) {
  // The id is argument 1 here, though it is argument 4 when a notification is fired. Single and
  // repeating ones share the ids of one center, so the same body cancels both.
  const auto cancel = [](const JavaCall& call) { Inject<NotificationCenter>().Cancel(call.Argument<int32_t>(1)); };
  java.DefineConstant(kPushManager, "Initialize");
  java.DefineConstant(kPushManager, "CreateChanel");
  java.Define(kPushManager, "FireNotification", FireNotification);
  java.Define(kPushManager, "CancelNotification", cancel);
  java.Define(kPushManager, "CancelRepeatingNotification", cancel);
  java.Define(kPushManager, "ClearAllNotifications", [](const JavaCall&) { Inject<NotificationCenter>().CancelAll(); });
  java.Define(kPushManager, "IsNotificationEnabled",
              [](const JavaCall&) { return Inject<LocalSettings>().Notifications; });
}

/// Sends `answer` to the object and method that the call's last two arguments name.
Action<> Reply(const JavaCall& call, int answer) {
  // With fewer than two arguments the subtraction wraps round to a huge index, which Argument
  // refuses with a JavaError. The message is built now because the call is gone by the time the
  // player answers.
  const size_t count = call.Arguments.size();
  const JavaMessage message{call.Argument<std::string>(count - 2), call.Argument<std::string>(count - 1),
                            std::to_string(answer)};
  return [message] { Inject<JavaBridge>().OnMessage.Raise(message); };
}

void DefineDialogPlugin(DesktopJavaBridge& java) {
  // Lies outside the button answers, which start at 0.
  constexpr int kDismissed = -1;
  java.Define(kDialogPlugin, "ShowActionSheet", [](const JavaCall& call) {
    // The arguments are the title, the number of labels, the labels, and at the end the object and
    // method to answer.
    Prompt sheet{.Look = Prompt::Style::ActionSheet,
                 .Title = call.Argument<std::string>(0),
                 .OnDismiss = Reply(call, kDismissed)};
    const auto& labels = call.Argument<std::vector<std::string>>(2);
    // The count is passed beside the list, and the two must agree; otherwise the call throws and
    // no sheet is queued.
    if (std::ssize(labels) != call.Argument<int32_t>(1)) call.Refuse(1);
    // The answer is the label's place as text: of three labels, the second sends "1", and closing
    // the sheet sends "-1".
    for (int index = 0; index < std::ssize(labels); ++index)
      sheet.Buttons.push_back({labels[index], Reply(call, index)});
    Inject<PromptQueue>().Add(std::move(sheet));
  });
  java.Define(kDialogPlugin, "ShowDialog", [](const JavaCall& call) {
    // The first button, labelled by argument 2, answers 1 and the second, labelled by argument 3,
    // answers 0. These are not button indexes as in the action sheet.
    Inject<PromptQueue>().Show(
        Alert{call.Argument<std::string>(0),
              call.Argument<std::string>(1),
              {{call.Argument<std::string>(2), Reply(call, 1)}, {call.Argument<std::string>(3), Reply(call, 0)}},
              Reply(call, kDismissed)});
  });
}

void DefineWatchdog(DesktopJavaBridge& java) {
  // A call does not say which object it was made on, so the three bodies share one state, and a
  // second "new" overwrites the timeout of the first. The shared pointer keeps it alive for as
  // long as the table holds the bodies.
  struct State {
    std::chrono::milliseconds Timeout{};
    JavaListener Listener;
    std::optional<Watchdog> Running;
  };
  const auto state = std::make_shared<State>();
  java.Define(kAnrWatchDog, "new",
              [state](const JavaCall& call) { state->Timeout = std::chrono::milliseconds(call.Argument<int32_t>(0)); });
  java.Define(kAnrWatchDog, "setANRListener",
              [state](const JavaCall& call) { state->Listener = call.Argument<JavaListener>(0); });
  java.Define(kAnrWatchDog, "start", [state](const JavaCall&) {
    // The timeout and listener are taken over at this moment, so they have to be set before
    // "start"; later changes wait for the next one. Starting again destroys the running watchdog
    // and puts a new one in its place.
    state->Running.emplace(state->Timeout, std::bind_front(state->Listener.OnCall, "onAppNotResponding"));
  });
}

void DefineTools(DesktopJavaBridge& java) {
  java.Define(kFileTools, "setLastModifiedTime", [](const JavaCall& call) {
    try {
      // The time arrives as a 64-bit number that goes straight into DateTime, marked as UTC.
      Files::SetLastWriteTime(call.Argument<std::string>(0), DateTime(call.Argument<int64_t>(1), DateTimeKind::Utc));
    } catch (const FileError& error) {
      // Callers of the bridge get its own kind of error, as they do for an unknown member or a bad
      // argument.
      throw JavaError(error.what());
    }
  });
  // The settings page is the folder of the configuration, opened in the desktop's file manager.
  java.Define(kSettingsPage, "openSettings",
              [](const JavaCall&) { Inject<DesktopSession>().Launch({"xdg-open", Inject<Folders>().Config}); });
  java.DefineConstant(kAdSettings, "setDataProcessingOptions");
}

}  // namespace

// Members of the activity are spread over several of these functions. A second definition of the
// same class and member would silently replace the first.
void DefineAndroidClasses(DesktopJavaBridge& java) {
  DefineActivity(java);
  DefineDisplay(java);
  DefineSystemBars(java);
  DefineVibrator(java);
  DefinePushManager(java);
  DefineDialogPlugin(java);
  DefineWatchdog(java);
  DefineTools(java);
}

}  // namespace Kavento
