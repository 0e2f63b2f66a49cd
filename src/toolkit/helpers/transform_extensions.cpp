/*
 * Moves a pivot while the rectangle stays in place, and walks down a hierarchy by child names.
 */
#include "toolkit/helpers/transform_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/string_utils.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton::TransformExtensions {

void SetPivot(RectTransform* rect, Vec2 pivot) {
  if (!rect) return;
  // Must be worked out before the pivot changes: at width 100, going from 0 to 0.5 shifts x by 50.
  const Vec2 position = rect->LocalPosition() + rect->Size() * (pivot - rect->Pivot());
  rect->SetPivot(pivot);
  rect->SetLocalPosition(position);
}

RectTransform& FindPath(RectTransform& transform, std::string_view path) {
  GameObject* object = &transform.Owner();
  for (const std::string_view name : SplitViews(path, '/')) {
    // Empty names are skipped, so "/a//b" leads where "a/b" does.
    if (name.empty()) continue;
    object = object->Find(name);
    if (!object) throw std::out_of_range(fmt::format("Cant find part \"{}\" of path \"{}\"", name, path));
  }
  return object->Transform();
}

}  // namespace Kavento::Faceton::TransformExtensions
