/*
 * Walks the canvases to lay them out, to list what they show and to paint it. A look is handed
 * down from each object to its children, gathering opacity, order, clip and layer on the way, and
 * each enabled graphic is listed with the look it ends up with. Painting drops what cannot be
 * seen, groups neighbours of the same cached layer, and draws the rest one by one under the right
 * clip. Layout is skipped while neither the layout revision nor the screen size has changed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/cached_layer.h"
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
  // All parts have their say before any graphic is listed, so the order of components on the
  // object does not decide which of them affect it. Disabled parts are asked too.
  for (const UIComponent* part : parts) part->Affect(look);
  // Leaves out everything below as well, whatever the children say.
  if (!look.Shown) return;

  for (const UIComponent* part : parts) {
    const auto* const graphic = dynamic_cast<const Graphic*>(part);
    if (graphic && graphic->IsActiveAndEnabled()) graphics.push_back({graphic, look});
  }
  for (const UIComponent* part : parts) part->AffectChildren(look);
  // The children come last because they refill `parts`. Each gets its own copy of the look, so
  // siblings do not affect one another.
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
    // Clip areas are in screen pixels, and the list may still hold the transform of the graphic
    // before.
    _list.SetTransform({});
    _list.PushClip(clip.Bounds);
    if (clip.Radius > 0) _list.PushClip(clip.RoundedBox, clip.Radius);
  }

 private:
  void Pop() {
    if (!_current) return;
    // Takes off as many clips as Use() put on: two with a rounded box, one without. This has to
    // happen before `_current` is replaced.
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
    // Catches changes made after the layout phase. If there were none, it returns at once.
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
  // The sort is stable, so graphics of equal order stay as the hierarchy has them, parents before
  // children: orders 0, 5, 0 become first, third, second.
  if (!std::ranges::is_sorted(graphics, {}, order)) std::ranges::stable_sort(graphics, {}, order);
  return graphics;
}

Appearance UISystem::AppearanceOf(const GameObject& object) {
  // Finds the look of one object by going up to its canvas and applying the parts on the way back
  // down. The sequence must match Collect(), or the answer would differ from what is painted: the
  // parent's look, its AffectChildren(), then the object's own Affect().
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
  // Stored before the work, so that if a handler or the rebuild raises the revision, the next call
  // lays out again.
  _laidOutRevision = revision;
  const IVec2 previousScreen = std::exchange(_laidOutScreen, Display::Size());
  for (Canvas* canvas : Canvas::Roots()) canvas->FitToScreen();
  // The first layout comes from a size of zero and raises nothing.
  if (previousScreen != IVec2(0) && previousScreen != _laidOutScreen) OnScreenResized.Raise();
  for (Canvas* canvas : Canvas::Roots()) {
    if (canvas->Owner().ActiveInHierarchy()) RebuildLayout(canvas->Owner());
  }
}

void UISystem::PaintGraphic(DrawList& list, const ShownGraphic& graphic, const Affine& onScreen) {
  const auto& [source, look] = graphic;
  // Applied from right to left: the graphic is placed on screen, then its effect moves it, then
  // `onScreen`.
  list.SetTransform(onScreen * look.Effect * source->DrawingToScreen());
  list.SetOpacity(look.Opacity);
  const Rect rect = source->Transform().LocalRect();
  source->Draw(list, Rect::Between(rect.min, rect.max), source->GetColor() * source->Tint());
  list.SetOpacity(1);
}

void UISystem::Paint(DrawList& list) {
  std::vector<ShownGraphic> graphics = ShownGraphics();
  // Dropped before the runs are made, so an invisible graphic cannot part a layer.
  std::erase_if(graphics, [](const ShownGraphic& graphic) {
    const Color color = graphic.Source->GetColor() * graphic.Source->Tint();
    return color.a * graphic.Look.Opacity <= 0 || graphic.Look.Clip.Bounds.IsEmpty();
  });

  // A layer's graphics go to it together, unless the order of drawing parts them.
  std::vector<std::span<const ShownGraphic>> runs;
  // With layers A, A, B, A there are two runs of A. Its graphics are then drawn directly, since
  // painting A in one go would put them on the wrong side of B.
  std::map<const CachedLayer*, int> runsOfLayer;
  for (size_t first = 0; first < graphics.size();) {
    const CachedLayer* layer = graphics[first].Look.Layer;
    size_t end = first + 1;
    while (layer && end < graphics.size() && graphics[end].Look.Layer == layer) ++end;
    runs.push_back(std::span(graphics).subspan(first, end - first));
    if (layer) ++runsOfLayer[layer];
    first = end;
  }

  ClipKeeper clip(list);
  for (const std::span<const ShownGraphic> run : runs) {
    const CachedLayer* layer = run.front().Look.Layer;
    clip.Use(run.front().Look.Clip);
    // A layer that returns false has its graphics drawn one by one below.
    if (layer && runsOfLayer[layer] == 1 && layer->Paint(list, run)) continue;
    for (const ShownGraphic& graphic : run) {
      clip.Use(graphic.Look.Clip);
      PaintGraphic(list, graphic);
    }
  }
}

}  // namespace Kavento
