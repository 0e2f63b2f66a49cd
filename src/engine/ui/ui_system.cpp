#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Kavento {
namespace {

/// Appends the graphics of an object and of all below it. `parts` is scratch space.
void Collect(const GameObject& object, Appearance look, std::vector<const UIComponent*>& parts,
             std::vector<UISystem::ShownGraphic>& graphics) {
  parts.clear();
  for (const auto& component : object.Components()) {
    if (const auto* const part = dynamic_cast<const UIComponent*>(component.get())) parts.push_back(part);
  }
  for (const UIComponent* part : parts) part->Affect(look);
  if (!look.Shown) return;

  for (const UIComponent* part : parts) {
    const auto* const graphic = dynamic_cast<const Graphic*>(part);
    if (graphic && graphic->IsActiveAndEnabled()) graphics.push_back({graphic, look});
  }
  for (const UIComponent* part : parts) part->AffectChildren(look);
  for (const GameObject* child : object.Children()) {
    if (child->ActiveSelf()) Collect(*child, look, parts, graphics);
  }
}

/// Keeps a draw list's clip at the one that the next graphic needs.
class ClipKeeper {
 public:
  explicit ClipKeeper(DrawList& list) : _list(list) {}
  ~ClipKeeper() { Pop(); }

  void Use(const ClipArea& clip) {
    if (_current == clip) return;
    Pop();
    _current = clip;
    _list.SetTransform({});
    _list.PushClip(clip.Bounds);
    if (clip.Radius > 0) _list.PushClip(clip.RoundedBox, clip.Radius);
  }

 private:
  void Pop() {
    if (!_current) return;
    if (_current->Radius > 0) _list.PopClip();
    _list.PopClip();
  }

  DrawList& _list;
  std::optional<ClipArea> _current;
};

}  // namespace

void InstallUI(Container& container) {
  const auto input = std::make_shared<Input>();
  container.BindInstance<Input>(input);
  container.BindInstance<EventSystem>(std::make_shared<EventSystem>(*input));
  container.BindInstance<UISystem>(std::make_shared<UISystem>(Inject<Renderer>()));
}

UISystem::UISystem(Renderer& renderer) {
  Runtime::Current().On(FramePhase::Layout).Subscribe(this, &UISystem::LayOut);
  renderer.OnPaintOverlay.Subscribe(this, [this](DrawList& list) {
    LayOut();
    Paint(list);
  });
}

std::vector<UISystem::ShownGraphic> UISystem::ShownGraphics() {
  std::vector<ShownGraphic> graphics;
  std::vector<const UIComponent*> parts;
  for (const Canvas* canvas : Canvas::Roots()) {
    if (canvas->Owner().ActiveInHierarchy()) Collect(canvas->Owner(), {}, parts, graphics);
  }
  const auto order = [](const ShownGraphic& graphic) { return graphic.Look.Order; };
  if (!std::ranges::is_sorted(graphics, {}, order)) std::ranges::stable_sort(graphics, {}, order);
  return graphics;
}

Appearance UISystem::AppearanceOf(const GameObject& object) {
  if (!object.ActiveInHierarchy() || !object.GetComponentInParent<Canvas>()) return {.Shown = false};
  Appearance look;
  if (const GameObject* parent = object.Parent(); parent && parent->GetComponentInParent<Canvas>()) {
    look = AppearanceOf(*parent);
    for (const UIComponent* part : parent->GetComponents<UIComponent>()) part->AffectChildren(look);
  }
  for (const UIComponent* part : object.GetComponents<UIComponent>()) part->Affect(look);
  return look;
}

void UISystem::LayOut() {
  const uint64_t revision = World::Current().LayoutRevision();
  if (revision == _laidOutRevision && Display::Size() == _laidOutScreen) return;
  _laidOutRevision = revision;
  _laidOutScreen = Display::Size();
  for (Canvas* canvas : Canvas::Roots()) {
    canvas->FitToScreen();
    if (canvas->Owner().ActiveInHierarchy()) RebuildLayout(canvas->Owner());
  }
}

void UISystem::Paint(DrawList& list) {
  ClipKeeper clip(list);
  for (const auto& [graphic, look] : ShownGraphics()) {
    const Color color = graphic->GetColor() * graphic->Tint();
    if (color.a * look.Opacity <= 0 || look.Clip.Bounds.IsEmpty()) continue;
    clip.Use(look.Clip);
    list.SetTransform(look.Effect * graphic->DrawingToScreen());
    list.SetOpacity(look.Opacity);
    const Rect rect = graphic->Transform().LocalRect();
    graphic->Draw(list, Rect::Between(rect.min, rect.max), color);
  }
  list.SetOpacity(1);
}

}  // namespace Kavento
