/*
 * Plays the hint over a tile or button as fades of one background and a set of edges. ShowFullAnim
 * stops and hides what was there, runs the flash, and on its completion StartCircle runs the
 * rings. Both store their tween in _sequence, so StopCircle ends whichever of them is under way.
 */
#include "library_ui/tiles/ui_image_item_hint_anim.h"

#include "engine/ui/builder.h"
#include "engine/ui/ui_tweens.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPauseBeforeFlash = 1.5f;
constexpr float kFlashFadeTime = 0.6f;
constexpr float kFlashHoldTime = 0.4f;
constexpr float kFlashAlpha = 0.22f;

constexpr float kShowEdgeTime = 0.7f;
constexpr float kHideEdgeTime = 0.7f;
constexpr float kShowNextEdgeTime = 0.5f;
// A hint that asks for no end still comes to rest, so that a library left alone draws nothing.
constexpr int kCyclesBeforeRest = 3;

struct Edge {
  float Outset;
  float Thickness;
  Color Ink;
};
constexpr Edge kEdges[] = {{0, 10, Theme::kAccent}, {10, 11, Theme::kSelectedPolygon}};

}  // namespace

void UIImageItemHintAnim::ShowFullAnim(int cicleCount) {
  StopCircle();
  HideElements();
  const Sequence flash(this);
  flash.AppendInterval(kPauseBeforeFlash).Append(TweenFade(*_background, kFlashAlpha, kFlashFadeTime));
  // Join runs the edges' fades together with the background's, where Append would put them after
  // it.
  for (const auto& edge : _edges) flash.Join(TweenFade(*edge, 1, kFlashFadeTime));
  flash.AppendInterval(kFlashHoldTime).Append(TweenFade(*_background, 0, kFlashFadeTime));
  for (const auto& edge : _edges) flash.Join(TweenFade(*edge, 0, kFlashFadeTime));
  const int cycles = cicleCount == Tween::kForever ? kCyclesBeforeRest : cicleCount;
  _sequence = flash.OnComplete([this, cycles] { StartCircle(cycles); });
}

void UIImageItemHintAnim::ShowCicleAnim() {
  StopCircle();
  HideElements();
}

void UIImageItemHintAnim::HideElements() {
  _background->SetAlpha(0);
  for (const auto& edge : _edges) edge->SetAlpha(0);
}

void UIImageItemHintAnim::StartCircle(int cicleCount) {
  const Sequence circle(this);
  float time = 0;
  for (const auto& edge : _edges) {
    circle.Insert(time, TweenFade(*edge, 1, kShowEdgeTime).SetEase(Ease::InCubic));
    // With two edges, the first rises from 0 to 0.7 s and fades until 1.4 s; the second starts at
    // 0.5 s and is gone at 1.9 s, which ends the cycle.
    circle.Insert(time + kShowEdgeTime, TweenFade(*edge, 0, kHideEdgeTime).SetEase(Ease::OutCubic));
    time += kShowNextEdgeTime;
  }
  _sequence = circle.SetLoops(cicleCount);
}

UIImageItemHintAnim& BuildHintOverlay(Node parent, float radius) {
  const Widget<UIImageItemHintAnim> hint = AddNode(parent, "Hint").Floating().Add<UIImageItemHintAnim>();
  hint->_background = AddShape(hint, "Background", Theme::kAccent, radius);
  for (const Edge& edge : kEdges) {
    // The negative inset makes the ring larger than the parent by Outset on each side, and the
    // radius grows by as much to keep the corners parallel.
    const Widget<Image> ring = AddShape(hint, "Edge", edge.Ink, radius + edge.Outset).Inset(-edge.Outset);
    ring->SetStroke(edge.Thickness);
    hint->_edges.push_back(ring);
  }
  hint->HideElements();
  return *hint;
}

}  // namespace Kavento::Faceton
