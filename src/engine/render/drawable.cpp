#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

std::vector<Drawable*> enabledDrawables;

}  // namespace

std::vector<Drawable*> Drawable::InDrawingOrder() {
  std::vector<Drawable*> drawables = enabledDrawables;
  std::ranges::stable_sort(drawables, {}, &Drawable::SortingOrder);
  return drawables;
}

void Drawable::SetSortingOrder(int order) {
  if (std::exchange(_sortingOrder, order) != order) Runtime::RequestRedraw();
}

void Drawable::OnEnable() {
  enabledDrawables.push_back(this);
  Runtime::RequestRedraw();
}

void Drawable::OnDisable() {
  std::erase(enabledDrawables, this);
  Runtime::RequestRedraw();
}

}  // namespace Kavento
