/*
 * Drives a Java status bar class and remembers the last visibility and theme given to SetActive.
 * Once Initialize has handed over the activity, calls go straight to Java, and each change of
 * focus shows the bar again from the remembered values. A fresh start puts all of this back to its
 * defaults, so Initialize must run again.
 */
#include "services/android/status_bar_wrapper.h"

#include "engine/core/application.h"
#include "engine/core/injected.h"
#include "engine/scene/runtime.h"
#include "platform/java_bridge.h"

namespace Kavento::Faceton {
namespace {

using JavaClasses::kStatusBar;

constexpr Injected<JavaBridge> java;

void Show(bool active, StatusBarTheme theme) {
  java->CallStatic(kStatusBar, "SetActive", {active, static_cast<int32_t>(theme)});
}

}  // namespace

const bool StatusBarWrapper::_forgottenByEachGame = (Runtime::AddFreshStart([] {
                                                       _isInitialized = false;
                                                       _active = true;
                                                       _theme = StatusBarTheme::Light;
                                                     }),
                                                     true);

void StatusBarWrapper::Initialize() {
  if (_isInitialized) return;
  java->CallStatic(kStatusBar, "InitializeActivity", {java->Activity()});
  _isInitialized = true;
  // The statics are read when focus changes, not now, so the handler follows later SetActive
  // calls. A bar that was switched off stays hidden when focus returns.
  Inject<Application>().OnFocus.Subscribe(Object::Process(), [](bool hasFocus) { Show(hasFocus && _active, _theme); });
}

void StatusBarWrapper::SetActive(bool active, StatusBarTheme theme) {
  // Stored even before Initialize, so that the focus handler has them later.
  _active = active;
  _theme = theme;
  if (_isInitialized) Show(active, theme);
}

void StatusBarWrapper::SetTheme(StatusBarTheme theme) {
  // The theme is not stored in _theme, which is why the focus handler goes back to the one from
  // SetActive.
  if (_isInitialized) java->CallStatic(kStatusBar, "SetThemeStatusBar", {static_cast<int32_t>(theme)});
}

int StatusBarWrapper::BarHeight() {
  return _isInitialized ? std::get<int32_t>(java->CallStatic(kStatusBar, "GetHeight")) : 0;
}

}  // namespace Kavento::Faceton
