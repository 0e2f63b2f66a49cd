#pragma once

#include <deque>

#include "coloring/areas/outline_image_item.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class AssetImage;
class GameConfig;
class UISymbolsPanel;

/// Lets the player colour a picture one area at a time: only the current area shows numbers and takes fills, and the
/// strip holds only its colours. It does nothing until the first area is shown. A component of the picture's object.
class PictureAreas : public Component {
 public:
  explicit PictureAreas(AssetImage& picture) : _picture(picture) {}

  /// Shares the unfilled polygons out among the picture's areas, and enters the first.
  void ShowFirstOutline();
  const std::deque<OutlineImageItem>& All() const { return _outlineImageItems; }
  /// Null when the picture is not coloured by areas, or is finished.
  const OutlineImageItem* Current() const { return _current; }

  /// Takes a tap that lies on another area, and enters that area unless it is complete.
  bool TakesTap(Vec2 worldPoint);
  /// Moves on, after a moment, if that was the area's last colour.
  void OnColorFinished();
  void HideAll();

 private:
  void GeneratePartSymbols();
  OutlineImageItem* AreaOf(const LayerImageItem& item);
  void GiveUp(LayerImageItem& item);

  OutlineImageItem* NextOutline();
  void OnOutlineClick(OutlineImageItem& area);
  void Enter(OutlineImageItem& area);
  void RegeneratePalette();
  Routine WaitAndCheckShowAds();
  void CheckShowAds();

  int AreaCount() const { return static_cast<int>(_outlineImageItems.size()); }
  int AreaCompletedCount() const;
  float TimeInCurrentArea() const;

  Injected<GameConfig> _gameConfig;
  Injected<UISymbolsPanel> _symbolPanel;

  AssetImage& _picture;
  std::deque<OutlineImageItem> _outlineImageItems;
  OutlineImageItem* _current = nullptr;
  /// When the current area was entered.
  double _timeInOneArea = 0;
  double _lastPlayedInterTime = 0;
};

}  // namespace Kavento::Faceton
