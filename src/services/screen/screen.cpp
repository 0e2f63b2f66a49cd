/*
 * Answers questions about the screen from two sources. Size and insets come from a cached
 * measurement, refreshed when the display size changes; densities and the remaining heights are
 * asked of the platform on each call.
 */
#include "services/screen/screen.h"

#include "engine/core/injected.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"
#include "platform/device_info.h"
#include "platform/java_bridge.h"
#include "platform/max_sdk.h"
#include "services/android/status_bar_wrapper.h"

namespace Kavento::Faceton {
namespace {

constexpr Injected<JavaBridge> java;

struct Metrics {
  IVec2 Size{0};
  float TopOffset = 0;
  float BottomOffset = 0;
};

Metrics Measure() {
  // Has to come before `BarHeight` is read below.
  StatusBarWrapper::Initialize();
  const Rect safeArea = Inject<DeviceInfo>().SafeArea();
  const float barHeight = StatusBarWrapper::BarHeight();
  // A status bar height other than zero takes precedence. Otherwise the top inset is what lies
  // above the safe area: height 2400 with an upper edge at 2300 gives 100.
  return {Display::Size(), barHeight != 0 ? barHeight : Display::Height() - safeArea.max.y, safeArea.min.y};
}

/// Measured again when the display changes size, and for each game, whose device may have other insets.
Metrics metrics;

// The reset leaves a size of zero, which differs from the real display's and so forces a new
// measurement.
[[maybe_unused]] const bool kMeasuredForEachGame = (Runtime::AddFreshStart([] { metrics = {}; }), true);

const Metrics& Measured() {
  if (metrics.Size != Display::Size()) metrics = Measure();
  return metrics;
}

}  // namespace

float Screen::ScreenWidth() { return Measured().Size.x; }
float Screen::ScreenHeight() { return Measured().Size.y; }
float Screen::TopOffset() { return Measured().TopOffset; }
float Screen::BottomOffset() { return Measured().BottomOffset; }

float Screen::Density() {
  const JavaObject metrics = java->New(JavaClasses::kDisplayMetrics);
  const auto windowManager = std::get<JavaObject>(java->Call(java->Activity(), "getWindowManager"));
  const auto display = std::get<JavaObject>(java->Call(windowManager, "getDefaultDisplay"));
  // Java fills the object passed in, so "density" can be read only after this call.
  java->Call(display, "getMetrics", {metrics});
  return std::get<float>(java->Get(metrics, "density"));
}

float Screen::GetDensity2() { return std::get<float>(java->CallStatic(JavaClasses::kScreenTools, "getScreenDensity")); }

bool Screen::IsTablet() { return Inject<MaxSdk>().IsTablet(); }

float Screen::ExtraTopPixels() {
  // Divided by the density, unlike the other heights here: 96 at density 3 gives 32.
  return std::get<int32_t>(java->Call(java->Activity(), "getTopSafeAreaHeight")) / Density();
}

float Screen::GetHeightBackForSattusBarAndroid() {
  return std::get<int32_t>(java->CallStatic(JavaClasses::kSystemTool, "HeightStatusBar"));
}

}  // namespace Kavento::Faceton
