#pragma once

#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

/// Shows an image exactly while a toggle is on.
class ImageSwitchWithToggle : public Component {
 public:
  ImageSwitchWithToggle(Handle<GameObject> image, Handle<Toggle> toggle)
      : _image(std::move(image)), _toggle(std::move(toggle)) {}

  void Switch() { _image->SetActive(_toggle->IsOn()); }

 private:
  Handle<GameObject> _image;
  Handle<Toggle> _toggle;
};

/// Shows and hides an object by turns, at each click of the button on its own object.
class SwitchActiveOnClick : public Component {
 public:
  explicit SwitchActiveOnClick(Handle<GameObject> gameObject) : _gameObject(std::move(gameObject)) {}

 private:
  void Awake() override {
    Handle<Button>(Owner().GetComponent<Button>())->OnClick.Subscribe(this, &SwitchActiveOnClick::Flip);
  }
  void Flip() { _gameObject->SetActive(!_gameObject->ActiveSelf()); }

  Handle<GameObject> _gameObject;
};

class DeactivateOnAwake : public Component {
 public:
  explicit DeactivateOnAwake(Handle<GameObject> gameObject) : _gameObject(std::move(gameObject)) {}

 private:
  void Awake() override { _gameObject->SetActive(false); }

  Handle<GameObject> _gameObject;
};

}  // namespace Kavento::Faceton
