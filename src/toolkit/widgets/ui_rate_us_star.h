#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

/// One star of a rating: a button that shows empty or filled.
class UIRateUsStar : public Component {
 public:
  UIRateUsStar(Handle<Button> button, Handle<GameObject> emptyImage, Handle<GameObject> fillImage)
      : _button(std::move(button)), _emptyImage(std::move(emptyImage)), _fillImage(std::move(fillImage)) {}

  /// Starts empty.
  void Initialize(Action<UIRateUsStar&> onClick);
  void Activate() { SetFilled(true); }
  void Deactivate() { SetFilled(false); }

 private:
  void Awake() override;
  void SetFilled(bool filled);

  Handle<Button> _button;
  Handle<GameObject> _emptyImage;
  Handle<GameObject> _fillImage;
  Action<UIRateUsStar&> _onClick;
};

Widget<UIRateUsStar> AddRateUsStar(Node parent, std::string name);

}  // namespace Kavento::Faceton
