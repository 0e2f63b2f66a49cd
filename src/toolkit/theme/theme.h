/*
 * Holds the constants that the widgets are built from, so that a change here reaches each place
 * that uses them. Some values build on earlier ones and have to stay below them: the ink, for
 * instance, is the default colour of a text type and the colour of the three shadows. Text types
 * are presets, from which a caller derives a variant without touching the preset.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"

/// The look of the game: every colour, size and timing that screens share. Lengths are canvas units, times seconds.
namespace Kavento::Faceton::Theme {

inline constexpr Color kPage = Color::Hex(0xF6F5FA);
// Serves as ink too: for the words of a primary button and of a selected chip.
inline constexpr Color kCard = Color::White();
inline constexpr Color kInk = Color::Hex(0x23263A);
inline constexpr Color kSecondary = Color::Hex(0x6B7085);
inline constexpr Color kDisabled = Color::Hex(0xB4B7C6);
inline constexpr Color kTrack = Color::Hex(0xE4E3EE);
inline constexpr Color kSwitchOff = Color::Hex(0xCFCEDD);
inline constexpr Color kAccent = Color::Hex(0x5B52E5);
inline constexpr Color kAccentTint = Color::Hex(0xECEAFE);
inline constexpr Color kOnAccentTint = Color::Hex(0x4C41D4);
inline constexpr Color kReward = Color::Hex(0xFFA92E);
inline constexpr Color kRewardTint = Color::Hex(0xFFF1D6);
inline constexpr Color kDone = Color::Hex(0x1FA876);
inline constexpr Color kDoneTint = Color::Hex(0xD7F4E8);
inline constexpr Color kAlert = Color::Hex(0xE8435C);
inline constexpr Color kHot = Color::Hex(0xF58A28);
inline constexpr Color kDim = Color::Hex(0x1B1A3A, 0.6f);

inline constexpr Color kFacetLine = Color::Hex(0xB9BDCB);
inline constexpr Color kContour = Color::Hex(0x565B73);
inline constexpr Color kSelectedPolygon = Color::Hex(0xB3ABF2);

// Confetti takes its colours from this group, all but the grey, so a change to one of them shows
// there as well.
inline constexpr Color kGemGold = Color::Hex(0xFBAE34);
inline constexpr Color kGemGreen = Color::Hex(0x2BB99A);
inline constexpr Color kGemRose = Color::Hex(0xEE5673);
inline constexpr Color kGemViolet = Color::Hex(0x6C60EA);
inline constexpr Color kGemBlue = Color::Hex(0x3E9BE8);
inline constexpr Color kGemGrey = Color::Hex(0xC3C5D3);

inline const Brush kPrimaryGradient{Color::Hex(0x7168F6), Color::Hex(0x5247DB)};
// Ends in the reward colour itself and follows when that changes.
inline const Brush kRewardGradient{Color::Hex(0xFFCB55), kReward};
// Given {1, 0}, along x, while the other gradients here keep the brush's default.
inline const Brush kProgressGradient{Color::Hex(0x8B83FA), kAccent, {1, 0}};
inline const Brush kRewardBackdrop{Color::Hex(0xFFDFA0), Color::Hex(0xFFF6E4)};
inline const Brush kAccentBackdrop{Color::Hex(0xD3CEFD), Color::Hex(0xF1EFFE)};
inline const Brush kFinishBackdrop{Color::Hex(0xE6E2FF), Color::Hex(0xFFF3E6)};

/// How a label is set.
struct Type {
  // Each of these returns a copy with one property changed, so they can be chained:
  // kTab.With(FontWeight::ExtraBold).In(ink) keeps the size of 28 and changes weight and colour.
  constexpr Type In(Color color) const { return {Size, Weight, color, Centered}; }
  constexpr Type Sized(float size) const { return {size, Weight, Ink, Centered}; }
  constexpr Type With(FontWeight weight) const { return {Size, weight, Ink, Centered}; }
  constexpr Type Center() const { return {Size, Weight, Ink, true}; }

  // The presets and the methods above fill these fields by position, so their order must not
  // change without them.
  float Size;
  FontWeight Weight;
  Color Ink = kInk;
  bool Centered = false;
};

inline constexpr Type kCelebration{88, FontWeight::ExtraBold};
inline constexpr Type kTitle{68, FontWeight::ExtraBold};
inline constexpr Type kSection{48, FontWeight::ExtraBold};
inline constexpr Type kButton{42, FontWeight::ExtraBold};
inline constexpr Type kRow{40, FontWeight::Bold};
inline constexpr Type kBody{36, FontWeight::SemiBold};
inline constexpr Type kCaption{32, FontWeight::SemiBold, kSecondary};
inline constexpr Type kTab{28, FontWeight::SemiBold, kSecondary};

inline constexpr float kCardRadius = 40;
inline constexpr float kBannerRadius = 48;
inline constexpr float kSheetRadius = 56;
inline constexpr float kDialogRadius = 64;

inline constexpr float kMargin = 40;
inline constexpr float kGutter = 32;
inline constexpr float kDialogPadding = 56;
inline constexpr float kDialogWidth = 880;
inline constexpr float kHeaderHeight = 120;
inline constexpr float kTabBarHeight = 176;
inline constexpr float kButtonHeight = 132;
inline constexpr float kRoundButtonSize = 112;
inline constexpr float kChipHeight = 88;
inline constexpr float kBadgeSize = 72;
// MakePressable sets this as the least hit size, so a chip 88 high or a round button of 112 takes
// taps over 120 without looking larger.
inline constexpr float kMinTapSize = 120;

inline constexpr Shadow kCardShadow{{0, -8}, 28, kInk.WithAlpha(0.1f)};
// Offset upwards, unlike the other two, because what it lies under stands at the bottom edge and
// has its free side above.
inline constexpr Shadow kBottomBarShadow{{0, 6}, 32, kInk.WithAlpha(0.08f)};
inline constexpr Shadow kDialogShadow{{0, -24}, 64, kInk.WithAlpha(0.2f)};

inline constexpr float kPressScale = 0.96f;
inline constexpr float kPressTime = 0.09f;
inline constexpr float kFadeTime = 0.2f;
inline constexpr float kPageTime = 0.3f;
inline constexpr float kRingTime = 0.25f;
inline constexpr float kRevealTime = 0.28f;
// Fast at first, then slowing: halfway through the time, 0.875 of the way is done.
inline constexpr Ease kEase = Ease::OutCubic;

/// Dialogs and badges.
inline constexpr float kArriveTime = 0.32f;
// Overshoots its goal a little before it settles, so what it drives must bear values past the end.
inline constexpr Ease kArriveEase = Ease::OutBack;
inline constexpr float kLeaveTime = 0.18f;
// The reverse of kEase: slow at first, with only 0.125 of the way done at half time.
inline constexpr Ease kLeaveEase = Ease::InCubic;

}  // namespace Kavento::Faceton::Theme
