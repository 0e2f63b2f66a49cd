/*
 * Vibrates through Android's vibrator service, in one of two ways. From SDK 26 on, a
 * VibrationEffect is built first and handed to "vibrate"; before that the class does not exist,
 * and the plain times go to the older "vibrate" overloads. Each method that starts a vibration
 * chooses by HasEffects.
 */
#include "services/android/vibro_wrapper.h"

#include "engine/core/injected.h"
#include "services/android/android_native_helper.h"

namespace Kavento::Faceton {
namespace {

using JavaClasses::kVibrationEffect;

constexpr Injected<JavaBridge> java;

bool HasEffects() {
  constexpr int kFirstSdkWithEffects = 26;
  return AndroidNativeHelper::AndroidSDKInt() >= kFirstSdkWithEffects;
}

JavaValue CallVibrator(std::string_view method, const JavaArguments& arguments = {}) {
  // Looked up on the first call and kept for the process. If the lookup throws, the static stays
  // unset and the next call tries again.
  static const auto vibrator = std::get<JavaObject>(java->Call(java->Activity(), "getSystemService", {"vibrator"}));
  return java->Call(vibrator, method, arguments);
}

// Wraps the new effect in an argument list of its own, ready to be passed to "vibrate".
JavaArguments CreateVibrationEffect(std::string_view function, const JavaArguments& arguments) {
  return {java->CallStatic(kVibrationEffect, function, arguments)};
}

}  // namespace

void VibroWrapper::CreateOneShot(int64_t milliseconds, std::optional<int> amplitude) {
  if (!HasEffects()) {
    CallVibrator("vibrate", {milliseconds});
    return;
  }
  // Without an amplitude, Android's own constant stands for the device's default strength.
  const JavaValue strength = amplitude ? *amplitude : java->GetStatic(kVibrationEffect, "DEFAULT_AMPLITUDE");
  CallVibrator("vibrate", CreateVibrationEffect("createOneShot", {milliseconds, strength}));
}

void VibroWrapper::CreateWaveform(const std::vector<int64_t>& timings, int repeat) {
  // Both Android versions read these arguments alike: the first time is a pause, then vibration
  // and pause take turns. {0, 100, 50, 100} with -1 buzzes for 100 ms, rests for 50, buzzes for
  // 100 and ends.
  const JavaArguments pattern = {timings, repeat};
  CallVibrator("vibrate", HasEffects() ? CreateVibrationEffect("createWaveform", pattern) : pattern);
}

void VibroWrapper::CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                                  int repeat) {
  // Older phones still get the rhythm, only without the strengths. On newer ones Android demands
  // as many amplitudes as timings and throws otherwise.
  if (!HasEffects()) return CreateWaveform(timings, repeat);
  CallVibrator("vibrate", CreateVibrationEffect("createWaveform", {timings, amplitudes, repeat}));
}

void VibroWrapper::Cancel() { CallVibrator("cancel"); }

bool VibroWrapper::IsVibroAvailable() { return std::get<bool>(CallVibrator("hasVibrator")); }

bool VibroWrapper::HasAmplituideControl() {
  // The Java method itself came with SDK 26, so the version must be tested first.
  return HasEffects() && std::get<bool>(CallVibrator("hasAmplitudeControl"));
}

}  // namespace Kavento::Faceton
