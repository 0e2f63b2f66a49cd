#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kavento::Faceton {

/// Colours the graphic on its object through its tint, which leaves the graphic's own colour free for fades.
class UIColoringEffect : public Component {
 public:
  explicit UIColoringEffect(bool activate = true) : _activate(activate) {}

  /// Switches the effect on.
  void SetColor(Color color);
  /// These switch the effect on and off; it keeps its colour meanwhile.
  void SetMaterial() { Apply(_color); }
  void DeleteMaterial() { Apply(Color::White()); }

 private:
  void Start() override;
  void Apply(Color tint);

  bool _activate;
  Color _color = Color::White();
};

/// Slides a picture's texture through it, by `speed` textures a second.
class UIRawImageTextureScrolling : public Component {
 public:
  UIRawImageTextureScrolling(Handle<RawImage> image, Vec2 speed) : _image(std::move(image)), _speed(speed) {}

 private:
  void Update() override;

  Handle<RawImage> _image;
  Vec2 _speed;
  Vec2 _texoffset{0};
};

/// A label that takes its room and its hits, and shows nothing.
class NonDrawingText : public Text {
 public:
  void Draw(DrawList& /*list*/, const Rect& /*rect*/, Color /*color*/) const override {}
};

}  // namespace Kavento::Faceton
