/*
 * Places the confetti around a reward and keeps it drifting while it is enabled. AddCelebration()
 * fixes each piece's place, colour, size and turn, and OnEnable() gives each a new random path
 * from there.
 */
#include "engagement/dialogs/ui_achievement_konfetti_anim.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr int kStraightReach = 50;
// Applies to both axes at once, so the longest slant is about 57, a little beyond the straight
// reach.
constexpr int kSlantReach = 40;
constexpr float kShortestDrift = 3;
// Each piece picks its own time for one way of the drift, so the pieces fall out of step.
constexpr float kLongestDrift = 6;

float Within(int reach) { return static_cast<float>(Random::Range(-reach, reach)); }

Vec2 RandomOffset() {
  switch (Random::Range(0, 3)) {
    case 0:
      return {Within(kStraightReach), 0};
    case 1:
      return {0, Within(kStraightReach)};
    default:
      return {Within(kSlantReach), Within(kSlantReach)};
  }
}

}  // namespace

void UIAchievementKonfettiAnim::OnEnable() {
  for (Piece& piece : _icons) {
    // The last drift may have been killed midway. Without this step the piece would swing between
    // that leftover point and the new offset, and wander from its place.
    piece.Transform->SetAnchoredPosition(Vec2(0));
    piece.Drift = TweenAnchoredPosition(*piece.Transform, RandomOffset(), Random::Range(kShortestDrift, kLongestDrift))
                      .SetEase(Ease::InOutQuad)
                      .SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

void UIAchievementKonfettiAnim::OnDisable() {
  // The drifts loop forever and do not end by themselves; left running, they would pull against
  // those that the next OnEnable() starts.
  for (const Piece& piece : _icons) piece.Drift.Kill();
}

Node AddCelebration(Node panel, float height) {
  // Fractions of the band's width and height. None lies between 0.31 and 0.68 across, which leaves
  // the middle free for the prize.
  constexpr Vec2 kPlaces[] = {{0.06f, 0.88f}, {0.2f, 0.76f},  {0.11f, 0.55f}, {0.24f, 0.46f},
                              {0.05f, 0.34f}, {0.16f, 0.14f}, {0.27f, 0.16f}, {0.31f, 0.92f},
                              {0.68f, 0.93f}, {0.78f, 0.82f}, {0.74f, 0.56f}, {0.86f, 0.52f},
                              {0.95f, 0.4f},  {0.72f, 0.18f}, {0.82f, 0.24f}, {0.92f, 0.12f}};
  constexpr Color kColors[] = {Theme::kGemRose, Theme::kGemViolet, Theme::kGemGreen, Theme::kGemGold, Theme::kGemBlue};

  const Node band = AddDialogIllustration(panel, Theme::kRewardBackdrop, height);
  const Widget<UIAchievementKonfettiAnim> confetti = AddNode(band, "Confetti").Add<UIAchievementKonfettiAnim>();
  for (const Vec2& place : kPlaces) {
    const size_t index = confetti->_icons.size();
    // Five colours and three sizes run in step with the index, so a pair comes back after 15
    // pieces: index 4 is blue, sized 24 and turned by 188 degrees.
    const Node piece = AddIcon(confetti, "Piece", "triangle-fill", kColors[index % std::size(kColors)])
                           .Size(static_cast<float>(18 + index % 3 * 6))
                           .Anchors(place, place);
    piece.Transform().SetLocalEulerAngles({0, 0, static_cast<float>(index * 47)});
    confetti->_icons.push_back({.Transform = piece});
  }
  return band;
}

}  // namespace Kavento::Faceton
