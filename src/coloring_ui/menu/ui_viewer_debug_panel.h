#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class Button;
class GameObject;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

/// For developers: a button that fills the picture, the count of polygons filled so far, and the zoom. The colouring
/// screen has it in debug mode only.
class UIViewerDebugPanel : public Component {
 public:
  static UIViewerDebugPanel& Build(GameObject& parent);

 private:
  void Start() override;
  void LateUpdate() override;

  Handle<Button> _cheatColorButton;
  Handle<Text> _colorFragmentsCount;
  Handle<Text> _zoomValue;
};

}  // namespace Kavento::Faceton
