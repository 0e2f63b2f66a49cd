/*
 * Translates a wanted look of the status and navigation bars into Android window flags, view flags
 * and colours. Set compares the look with the remembered one and, when they differ, posts Apply to
 * Android's UI thread, as only that thread may touch the window's views. Current therefore tells
 * what was last asked for, which may not be on the screen yet.
 */
#include "services/android/android_title_bar.h"

#include "engine/core/injected.h"
#include "engine/scene/runtime.h"
#include "services/android/android_native_helper.h"

namespace Kavento::Faceton {
namespace {

constexpr int32_t kWindowLayoutInScreen = 0x100;
constexpr int32_t kWindowFullscreen = 0x400;
constexpr int32_t kWindowForceNotFullscreen = 0x800;
constexpr int32_t kWindowTranslucentStatus = 0x400'0000;
constexpr int32_t kWindowTranslucentNavigation = 0x800'0000;
// Android changes just the bits named in the mask, so a flag used in the tables below must be
// listed here too. A listed flag that the new look lacks is cleared.
constexpr int32_t kWindowMask = kWindowLayoutInScreen | kWindowFullscreen | kWindowForceNotFullscreen |
                                kWindowTranslucentStatus | kWindowTranslucentNavigation;

constexpr int32_t kViewLowProfile = 0x1;
constexpr int32_t kViewHideNavigation = 0x2;
constexpr int32_t kViewFullscreen = 0x4;
constexpr int32_t kViewLayoutHideNavigation = 0x200;
constexpr int32_t kViewLayoutFullscreen = 0x400;
constexpr int32_t kViewImmersiveSticky = 0x1000;

struct Flags {
  int32_t Window = 0;
  int32_t View = 0;
};

/// By state.
constexpr std::array<Flags, 5> kStatusFlags = {{
    {},
    {kWindowForceNotFullscreen, 0},
    {kWindowForceNotFullscreen | kWindowLayoutInScreen, kViewLayoutFullscreen},
    {kWindowForceNotFullscreen | kWindowLayoutInScreen | kWindowTranslucentStatus, kViewLayoutFullscreen},
    {kWindowFullscreen | kWindowLayoutInScreen, kViewFullscreen},
}};
// Indexed by the States value, like the table above: a new state needs a row in both, at the same
// position, or at() throws.
constexpr std::array<Flags, 5> kNavigationFlags = {{
    {},
    {},
    {0, kViewLayoutHideNavigation},
    {kWindowTranslucentNavigation, kViewLayoutHideNavigation},
    {0, kViewLayoutHideNavigation | kViewHideNavigation | kViewImmersiveSticky},
}};

void Apply(const AndroidTitleBar::Look& look) {
  const Flags status = kStatusFlags.at(static_cast<size_t>(look.statusBarState));
  const Flags navigation = kNavigationFlags.at(static_cast<size_t>(look.navigationBarState));
  JavaBridge& java = Inject<JavaBridge>();
  const JavaObject window = AndroidNativeHelper::Window();
  // Both bars share one set of window flags, so they are combined and sent together. A hidden
  // status bar with a visible navigation bar gives 0x400 | 0x100 = 0x500 here and 0x4 for the
  // view.
  java.Call(window, "setFlags", {status.Window | navigation.Window, kWindowMask});
  java.Call(std::get<JavaObject>(java.Call(window, "getDecorView")), "setSystemUiVisibility",
            {status.View | navigation.View | (look.dimmed ? kViewLowProfile : 0)});
  // Java's int is signed, so the opaque black 0xFF000000 travels as -16777216 with the same bits.
  java.Call(window, "setStatusBarColor", {static_cast<int32_t>(look.statusBarColor)});
  java.Call(window, "setNavigationBarColor", {static_cast<int32_t>(look.navigationBarColor)});
}

}  // namespace

// The comma expression registers the reset while statics are initialised; the value true only
// gives the constant something to hold.
const bool AndroidTitleBar::_forgottenByEachGame = (Runtime::AddFreshStart([] { _look.reset(); }), true);

void AndroidTitleBar::Set(const Look& look) {
  // After a reset the optional is empty and differs from every look, so the first Set is applied
  // even if it asks for the default one.
  if (std::exchange(_look, look) != look) AndroidNativeHelper::RunOnAndroidUiThread([look] { Apply(look); });
}

}  // namespace Kavento::Faceton
