/*
 * Wraps a few Android calls that go from the current activity through the Java bridge. Results
 * come back as a variant, and std::get throws if Java returned another type than the one expected.
 */
#include "services/android/android_native_helper.h"

#include "engine/core/injected.h"

namespace Kavento::Faceton {
namespace {

constexpr Injected<JavaBridge> java;

}  // namespace

JavaObject AndroidNativeHelper::Window() { return std::get<JavaObject>(java->Call(java->Activity(), "getWindow")); }

int AndroidNativeHelper::AndroidSDKInt() {
  return std::get<int32_t>(java->GetStatic(JavaClasses::kBuildVersion, "SDK_INT"));
}

void AndroidNativeHelper::RunOnAndroidUiThread(Action<> action) {
  // The action is copied into the listener, so it outlives this call. Android runs it at once when
  // the caller is already on the UI thread and otherwise queues it, so callers can't count on it
  // having run on return.
  java->Call(java->Activity(), "runOnUiThread", {JavaListener{[action](std::string_view) { action(); }}});
}

std::string DevVersion::Version() {
  constexpr int32_t kNoFlags = 0;
  const JavaObject activity = java->Activity();
  const auto packages = std::get<JavaObject>(java->Call(activity, "getPackageManager"));
  const JavaValue name = java->Call(activity, "getPackageName");
  const auto info = std::get<JavaObject>(java->Call(packages, "getPackageInfo", {name, kNoFlags}));
  return std::to_string(std::get<int32_t>(java->Get(info, "versionCode")));
}

}  // namespace Kavento::Faceton
