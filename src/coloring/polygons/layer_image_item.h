#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Kavento::Faceton {

class LayerSymbolItem;
class PolygonCoordinator;
struct PicturePolygon;

/// One numbered polygon, owned by the picture. It holds the polygon's state, and shows it through its entries in the
/// batches of the coordinator. Positions and sizes are in world units.
class LayerImageItem : public Object {
 public:
  LayerImageItem(PolygonCoordinator& coordinator, LayerSymbolItem& symbol, const PicturePolygon& shape);

  /// Its position among the picture's polygons, by which saved progress names it.
  int Index() const { return _index; }
  LayerSymbolItem& Symbol() const { return _symbol; }
  const std::string& Key() const;

  /// Where its number stands, which is always well inside.
  Vec2 GetCenter() const { return _center; }
  const Rect& Bounds() const { return _bounds; }
  Vec2 GetSize() const { return _bounds.Size(); }
  /// Its weight in the progress bar.
  float GetMagnitudeSize() const { return glm::length(GetSize()); }
  float MeshSquareSize() const { return _meshSquareSize; }
  /// Its area within the picture's range, from 0 for the smallest to 1 for the largest.
  void SetNormalizeSize(float size) { _normalizeSize = size; }

  /// True from the start of its reveal.
  bool IsComplete() const { return _stage != Stage::Unfilled; }
  /// False outside the area being coloured, where a polygon shows no number and takes no tap.
  bool CanShow() const { return _canShow; }
  void SetCanShow(bool canShow);
  bool CanBeFilled() const { return !IsComplete() && _canShow; }

  /// Counts as filled at once; after the delay the colour grows from `position`.
  Routine HideImageItemCoroutine(Vec2 position, float delay);
  /// Shows it filled, with no animation.
  void ItemComplete();
  /// Leaves a filled polygon blank until it is completed again.
  void HideForReplay();

  /// Whether its colour is the selected one.
  void SetSelected(bool selected);
  /// Shows or hides the number, by the coordinator's zoom.
  void SetEnableByZoom();

  bool WasWrongClick() const { return _wrongColor.has_value(); }
  /// False when it is filled, or shows that wrong colour already.
  bool CheckCanWrongClick(Color color) const;
  /// Tints it with a wrong colour until it is filled.
  void WrongClickToItem(Color color);

 private:
  enum class Stage { Unfilled, Waiting, Revealing, Filled, HiddenForReplay };

  void SetStage(Stage stage);
  bool IsFillShown() const { return _stage == Stage::Revealing || _stage == Stage::Filled; }
  bool WantsDigit() const;
  void Refresh();
  Routine CoSwitchToWrongDigit();

  PolygonCoordinator& _coordinator;
  LayerSymbolItem& _symbol;
  const PicturePolygon& _shape;
  int _index;
  Vec2 _center;
  Rect _bounds;
  float _meshSquareSize;
  float _normalizeSize = 0;
  Stage _stage = Stage::Unfilled;
  bool _canShow = true;
  bool _selected = false;
  bool _showsDigit = false;
  std::optional<Color> _wrongColor;
  /// After a wrong tap its number is bold, and shows from further away.
  bool _showsWrongDigit = false;
};

}  // namespace Kavento::Faceton
