#pragma once

#include "coloring_ui/finish/next_pictures.h"
#include "engine/scene/component.h"

namespace Kavento {
class Text;
}

namespace Kavento::Faceton {

class UIWinMenuImageItem;

/// The finish screen's two suggestions under their caption. They are chosen once in a colouring scene.
class UIWinMenuBottomPart : public Component {
 public:
  static UIWinMenuBottomPart& Build(GameObject& column);

  /// `crowded` makes the tiles lower, as they always are on a 3:4 screen, to leave the picture more room.
  void Show(bool crowded);
  /// Draws the eye to the left suggestion.
  void ShowHintAnim();
  bool HasSuggestions() const { return _nextImages.Left != nullptr; }
  void SetInteractable(bool interactable);

 private:
  void Awake() override;
  void FitTiles();

  bool _crowded = false;
  Handle<Text> _nextImagesText;
  Handle<RectTransform> _tiles;
  Handle<UIWinMenuImageItem> _leftNextItem;
  Handle<UIWinMenuImageItem> _rightNextItem;
  NextPictures _nextImages;
};

}  // namespace Kavento::Faceton
