#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

class UILoading;

/// The finish screen's share button, whose icon gives way to a spinner while the picture is prepared.
class UISharingButton : public Component {
 public:
  static UISharingButton& Build(GameObject& parent);

  Event<>& OnClick() const { return _button->OnClick; }
  void PlayLoading();
  void StopLoading();

 private:
  Handle<Button> _button;
  Handle<Graphic> _image;
  Handle<UILoading> _loading;
};

}  // namespace Kavento::Faceton
