/*
 * Draws the first of these that is set: an icon, a picture, a ring, else a box. The setters only
 * store values, and the colours are combined in Draw.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"

namespace Kavento {
namespace {

/// The largest rectangle with the proportions of `size` in the middle of `bounds`.
Rect FitInside(const Rect& bounds, Vec2 size) {
  // The smaller scale fits both sides: 200 by 100 in 100 by 100 has scales 0.5 and 1, and becomes
  // 100 by 50.
  const Vec2 scales = bounds.Size() / size;
  return Rect::FromCenter(bounds.Center(), size * std::min(scales.x, scales.y));
}

}  // namespace

void Image::SetBrush(const Brush& brush) {
  const bool isPlain = brush.From == brush.To;
  _gradient = isPlain ? Brush() : brush;
  SetColor(isPlain ? brush.From : Color::White());
  // SetColor can't show a change from one gradient to another, as the colour is white for both.
  Redraw();
}

void Image::SetRadius(float radius, Corners corners) {
  Change(_shape.Radius, radius);
  Change(_shape.Rounded, corners);
}

void Image::SetShadow(const Shadow& shadow) {
  _shadow = shadow;
  Redraw();
}

void Image::Draw(DrawList& list, const Rect& rect, Color color) const {
  if (!_sprite.Icon.empty()) return list.AddIcon(_sprite.Icon, rect, color);
  if (_sprite.Picture) return list.AddTexture(FitInside(rect, _sprite.Picture->Size()), _sprite.Picture, color, _shape);

  const Brush brush(_gradient.From * color, _gradient.To * color, _gradient.Direction);
  if (_ringThickness > 0) return list.AddRing(rect, _ringThickness, _shape.FillAmount, brush);
  // The shadow fades with the box: its alpha of 0.4 under a colour alpha of 0.5 gives 0.2.
  list.AddBox(rect, brush, _shape, {_shadow.Offset, _shadow.Blur, _shadow.Tint.WithAlpha(_shadow.Tint.a * color.a)});
}

bool Image::TurnsWithLayout() const {
  if (_sprite)
    return _sprite.Icon.find("-left") != std::string::npos || _sprite.Icon.find("-right") != std::string::npos;
  return _ringThickness <= 0;
}

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
  // The same texture may come again with other pixels.
  _texture = std::move(texture);
  Redraw();
}

void RawImage::SetRadius(float radius, Corners corners) {
  Change(_shape.Radius, radius);
  Change(_shape.Rounded, corners);
}

void RawImage::Draw(DrawList& list, const Rect& rect, Color color) const {
  if (!_texture) return;
  const Vec2 texels(_texture->Size());
  // Works in fractions of the texture: for 200 by 100 texels in a square of 100, the size is 0.5
  // by 1, the middle half at full height.
  const Rect uv = _cropped ? FitInside(_uvRect, rect.Size() / texels) : _uvRect;
  list.AddTexture(rect, _texture, color, _shape, uv);
}

}  // namespace Kavento
