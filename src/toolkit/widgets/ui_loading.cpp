/*
 * Turns a ring of dots in steps with an endless routine. Play and Stop keep a playing flag beside
 * the routine, and the enable and disable hooks use it to take the spin up again or end it. With
 * HideIfDisable, activity of the object drives the routine.
 */
#include "toolkit/widgets/ui_loading.h"

#include <cmath>

#include "engine/ui/builder.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSteps = 6;
constexpr float kStepDegrees = 360.0f / kSteps;
constexpr double kStepTime = 0.1;
constexpr float kSpinnerSize = 96;
/// Of the spinner's size.
constexpr float kLargestDot = 0.28f;

}  // namespace

void UILoading::Play(bool force) {
  if (_playing && !force) return;
  // Raised before the object is activated, because OnEnable reads it.
  _playing = true;
  // Becoming active starts the spin.
  if (_options.HideIfDisable && !Owner().ActiveSelf()) return Owner().SetActive(true);
  _playCoroutine.Stop();
  _playCoroutine = StartRoutine(Spin());
}

void UILoading::Stop(bool reset) {
  // Lowered first, so a Stop that OnDisable makes during the hiding below returns at once.
  if (!std::exchange(_playing, false)) return;
  _playCoroutine.Stop();
  if (reset) Transform().SetLocalEulerAngles(Vec3(0));
  if (_options.HideIfDisable) Owner().SetActive(false);
}

void UILoading::OnEnable() {
  if (_options.AutoPlayOnEnable || _playing) Play(true);
}

void UILoading::OnDisable() {
  if (_options.AutoPlayOnEnable) Stop(true);
}

Routine UILoading::Spin() {
  for (;;) {
    const float angle = std::trunc(Transform().LocalEulerAngles().z);
    // Adding 360 keeps the angle from going negative: 0 turns to 300, then 240.
    Transform().SetLocalEulerAngles({0, 0, std::fmod(angle - kStepDegrees + 360, 360.0f)});
    co_await Seconds(kStepTime);
  }
}

Widget<UILoading> AddSpinner(Node parent, std::string name, SpinnerOptions options, Color color) {
  Node spinner = AddNode(parent, std::move(name)).Size(kSpinnerSize).NeverMirrored();
  for (int index = 0; index < kSteps; ++index) {
    const float strength = 1 - static_cast<float>(index) / kSteps;
    const float angle = static_cast<float>(index) * kStepDegrees * kDegreesToRadians;
    // In fractions of the spinner: the first dot is centred at 0.86 of the height with radius
    // 0.14, so it just touches the top edge.
    const Vec2 center = 0.5f + Vec2(-std::sin(angle), std::cos(angle)) * (1 - kLargestDot) / 2.0f;
    const float radius = kLargestDot * (1 + strength) / 4;
    AddShape(spinner, "Dot", color.WithAlpha(color.a * strength), Image::kRound)
        .Anchors(center - radius, center + radius);
  }
  if (options.HideIfDisable && !options.AutoPlayOnEnable) spinner.Hidden();
  return spinner.Add<UILoading>(options);
}

}  // namespace Kavento::Faceton
