#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/hit_index.h"

namespace Kavento {
class GameObject;
class LineBatch;
class PolygonBatch;
}  // namespace Kavento

namespace Kavento::Faceton {

class LayerImageItem;
struct PictureShape;

/// One area of a picture: outlined while it is the current one, and veiled while it waits its turn. PictureAreas owns
/// it; what draws it belongs to the picture's object.
class OutlineImageItem {
 public:
  OutlineImageItem(GameObject& picture, const PictureShape& shape);

  bool IsHit(Vec2 worldPoint) const { return _collider.Contains(0, worldPoint - _origin); }
  /// True for an area that was given no polygons, too.
  bool IsComplete() const;

  void Show();
  void Hide();

  /// Its polygons that were unfilled when the picture opened.
  std::vector<LayerImageItem*> GeneratePartSymbols;
  /// The seconds spent in it before the player last left it.
  float TimeSpent = 0;

 private:
  Vec2 _origin;
  HitIndex _collider;
  Handle<LineBatch> _outline;
  Handle<PolygonBatch> _veil;
};

}  // namespace Kavento::Faceton
