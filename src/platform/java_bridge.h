#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace Kavento {

/// The Android classes and plug-ins that the game calls. docs/services.md lists the methods of each.
namespace JavaClasses {
inline constexpr char kPlayer[] = "com.kavento.engine.Player";
inline constexpr char kBuildVersion[] = "android.os.Build$VERSION";
inline constexpr char kVibrationEffect[] = "android.os.VibrationEffect";
inline constexpr char kDisplayMetrics[] = "android.util.DisplayMetrics";
inline constexpr char kPushManager[] = "io.kavento.push.PushManager";
inline constexpr char kDialogPlugin[] = "io.kavento.faceton.dialogplugin.DialogPlugin";
inline constexpr char kStatusBar[] = "com.kavento.plinmoor.StatusBar";
inline constexpr char kFileTools[] = "com.kavento.tools.FileTools";
inline constexpr char kAnrWatchDog[] = "com.kavento.tools.AnrWatchDog";
inline constexpr char kSettingsPage[] = "com.ondravel.settings.settings";
inline constexpr char kScreenTools[] = "com.screen_tools.ScreenTools";
inline constexpr char kSystemTool[] = "com.my.SystemTool";
inline constexpr char kAdSettings[] = "com.facebook.ads.AdSettings";
}  // namespace JavaClasses

/// Refers to an object on the Java side, which the bridge owns.
struct JavaObject {
  std::string ClassName;
  int Id = 0;
};

/// Implements a Java listener or runnable. Java may call it on a thread of its own.
struct JavaListener {
  std::function<void(std::string_view method)> OnCall;
};

/// An argument or a result; the first alternative is null, and what a void method gives.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<int32_t>,
                               std::vector<int64_t>, std::vector<std::string>, JavaObject, JavaListener>;
using JavaArguments = std::vector<JavaValue>;

/// What a plug-in sends to a method of a named object of the game.
struct JavaMessage {
  std::string Receiver;
  std::string Method;
  std::string Argument;
};

/// No such class, method or field, arguments that do not fit, or an exception on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Calls Android by class and method name, from the main thread; every call may throw JavaError. Bound in the process
/// container.
///
///   int level = std::get<int32_t>(_java->GetStatic(JavaClasses::kBuildVersion, "SDK_INT"));
///   _java->Call(_java->Activity(), "moveTaskToBack", {true});
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual JavaObject New(std::string_view className, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               const JavaArguments& arguments = {}) = 0;
  virtual JavaValue Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
  virtual JavaValue Get(const JavaObject& object, std::string_view field) = 0;

  JavaObject Activity() { return std::get<JavaObject>(GetStatic(JavaClasses::kPlayer, "currentActivity")); }

  /// Raised on the main thread. Each receiver picks out the messages that bear its name.
  Event<JavaMessage> OnMessage;
};

}  // namespace Kavento
