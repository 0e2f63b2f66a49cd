/*
 * Builds a sequence in two halves that changes a label's text at the moment when it is fully
 * transparent.
 */
#include "toolkit/tweens/tween_extensions.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {

Sequence TweenExtensions::DOChangeTextVertical(Text& label, std::string text, float distance, float time,
                                               float resetYPosition) {
  RectTransform& rect = label.Transform();
  // Runs at both ends: first to clear an offset or alpha left by an earlier run, last to land
  // exactly on the resting place.
  const auto reset = [&label, &rect, resetYPosition] {
    label.SetAlpha(1);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, resetYPosition});
  };
  const auto swap = [&label, &rect, text = std::move(text), distance] {
    label.SetText(text);
    // From rest at 0 with a distance of 30, the text is now at -30; adding 60 puts it at 30, and
    // the second half brings it to 0.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, 2 * distance));
  };
  return Sequence(&label)
      .AppendCallback(reset)
      .Append(TweenAnchoredY(rect, -distance, time / 2).SetRelative().SetEase(Ease::InQuart))
      .Join(TweenFade(label, 0, time / 2).SetEase(Ease::InQuart))
      .AppendCallback(swap)
      .Append(TweenAnchoredY(rect, -distance, time / 2).SetRelative().SetEase(Ease::OutQuart))
      .Join(TweenFade(label, 1, time / 2).SetEase(Ease::OutQuart))
      .AppendCallback(reset);
}

}  // namespace Kavento::Faceton
