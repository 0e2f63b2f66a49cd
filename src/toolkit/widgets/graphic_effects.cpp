/*
 * Tints a graphic by state, and scrolls a texture by moving its UV rectangle every frame.
 */
#include "toolkit/widgets/graphic_effects.h"

#include "engine/core/clock.h"

namespace Kavento::Faceton {

void UIColoringEffect::SetColor(Color color) {
  _color = color;
  SetMaterial();
}

void UIColoringEffect::Start() {
  if (_activate) SetMaterial();
}

void UIColoringEffect::Apply(Color tint) {
  if (auto* const graphic = Owner().GetComponent<Graphic>()) graphic->SetTint(tint);
}

void UIRawImageTextureScrolling::Update() {
  _texoffset += _speed * Time::Delta();
  // The size is carried over, so the offset moves the rectangle without changing the tiling.
  _image->SetUvRect({_texoffset, _texoffset + _image->UvRect().Size()});
}

}  // namespace Kavento::Faceton
