/*
 * Lays out a tree from one list of steps, run through for the widths and then for the heights. The
 * steps go from parent to child, and an object's fitting comes before its controllers, so a length
 * is settled before it is divided among children. A fitted object asks its content for a length
 * and doesn't wait for the children to be placed.
 */
#include "engine/ui/layout.h"

#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace Kavento {
namespace {

/// What layout does to one object: fitting it to its content, or, with a controller, placing its children.
struct Step {
  GameObject* Subject;
  ILayoutController* Controller;
};

void CollectSteps(GameObject& object, std::vector<Step>& steps) {
  if (object.GetComponent<ContentSizeFitter>()) steps.push_back({&object, nullptr});
  for (const auto& component : object.Components()) {
    auto* const controller = dynamic_cast<ILayoutController*>(component.get());
    if (controller && component->IsEnabled()) steps.push_back({&object, controller});
  }
  for (GameObject* child : object.Children()) {
    if (child->ActiveSelf()) CollectSteps(*child, steps);
  }
}

void FitToContent(GameObject& object, Axis axis) {
  const std::optional<float> length = IsFitted(object, axis) ? ContentLengthOf(object, axis) : std::nullopt;
  if (!length) return;
  RectTransform& transform = object.Transform();
  Vec2 sizeDelta = transform.SizeDelta();
  // Size less delta is what the anchors contribute. With a size of 300, a delta of -20 and content
  // of 250, that is 320, and the new delta is -70.
  sizeDelta[axis] = *length - (transform.Size()[axis] - sizeDelta[axis]);
  transform.SetSizeDelta(sizeDelta);
}

}  // namespace

void WindowSpan::Arrange(Axis axis) {
  if (axis != kHorizontal) return;
  // Both margins together, in units: 1600 pixels at a scale of 1 leave 520 beyond the reference
  // width of 1080.
  const float margins = static_cast<float>(Display::Width()) / Canvas::ScaleFactor() - Canvas::kReferenceSize.x;
  Transform().SetSizeDelta({margins, Transform().SizeDelta().y});
}

void WindowSpan::Affect(Appearance& appearance) const {
  appearance.Clip = {.Bounds = {Vec2(0), Vec2(Display::Size())}};
}

std::optional<float> ContentLengthOf(const GameObject& object, Axis axis) {
  const auto* const element = axis == kVertical ? object.GetComponent<LayoutElement>() : nullptr;
  if (element && element->PreferredHeight()) return element->PreferredHeight();
  for (const auto& component : object.Components()) {
    const auto* const content = dynamic_cast<const ILayoutContent*>(component.get());
    // The first enabled content decides, even if it answers with no length.
    if (content && component->IsEnabled()) return content->ContentLength(axis);
  }
  return {};
}

bool IsFitted(const GameObject& object, Axis axis) {
  const auto* const fitter = object.GetComponent<ContentSizeFitter>();
  return fitter && fitter->IsEnabled() && fitter->Fits(axis);
}

void RebuildLayout(GameObject& root) {
  std::vector<Step> steps;
  CollectSteps(root, steps);
  // All widths come first, as the height of a text depends on its width.
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const Step& step : steps) {
      if (step.Controller) {
        step.Controller->Arrange(axis);
      } else {
        FitToContent(*step.Subject, axis);
      }
    }
  }
}

}  // namespace Kavento
