/*
 * Slides step texts through the card from right to left and passes the step number to the hand's
 * animator.
 */
#include "coloring_ui/tutorial/ui_tutorial_item.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/animator.h"

namespace Kavento::Faceton {
namespace {

constexpr float kSlideTime = 0.5f;

void Slide(RectTransform& text, float x) {
  // A step that arrives within the 0.5 s slide replaces it, so two slides do not pull at one text.
  Tweens::Kill(&text);
  TweenAnchoredX(text, x, kSlideTime).SetEase(Ease::InOutQuad);
}

}  // namespace

void UITutorialItem::Awake() {
  for (RectTransform* text : _texts) text->SetAnchoredPosition({Transform().Size().x, text->AnchoredPosition().y});
}

bool UITutorialItem::NextAction(int step) {
  _content->SetActive(true);
  if (_index > 0) Slide(*_texts[_index - 1], -Transform().Size().x);
  if (_index < _texts.size()) Slide(*_texts[_index++], 0);
  _fingersAnimator->SetInteger(kTriggerName, step);

  // Two steps make three texts, so the third call answers true.
  const bool isDone = _index == _texts.size();
  if (isDone) _textParent->SetActive(false);
  return isDone;
}

}  // namespace Kavento::Faceton
