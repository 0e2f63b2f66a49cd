#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace Kavento {

class Texture;

/// What an image shows in place of a box: a Bootstrap icon by name, or a picture. Empty, it is neither.
struct Sprite {
  std::string Icon;
  std::shared_ptr<const Texture> Picture;

  explicit operator bool() const { return !Icon.empty() || Picture; }
  bool operator==(const Sprite&) const = default;
};

/// A box (rounded, outlined, shadowed, with a gradient), a ring, or a sprite in its own proportions.
class Image : public Graphic {
 public:
  /// The radius that makes a pill or a disc.
  static constexpr float kRound = 1e5f;

  void SetSprite(const Sprite& sprite) { Change(_sprite, sprite); }
  void SetIcon(std::string name) { SetSprite({.Icon = std::move(name)}); }

  /// A plain colour becomes the image's colour. A gradient is multiplied by that, which it resets to white.
  void SetBrush(const Brush& brush);
  void SetRadius(float radius, Corners corners = Corners::All);
  /// Draws only a border this thick, inside the rectangle.
  void SetStroke(float thickness) { Change(_shape.Stroke, thickness); }
  /// Draws a ring with round ends, filled clockwise from the top.
  void SetRing(float thickness) { Change(_ringThickness, thickness); }
  void SetShadow(const Shadow& shadow);

  float FillAmount() const { return _shape.FillAmount; }
  void SetFillAmount(float amount) { Change(_shape.FillAmount, Clamp01(amount)); }

  void Draw(DrawList& list, const Rect& rect, Color color) const override;

 protected:
  bool TurnsWithLayout() const override;

 private:
  Sprite _sprite;
  Brush _gradient;
  BoxShape _shape;
  Shadow _shadow;
  float _ringThickness = 0;
};

/// A texture stretched over the rectangle. Without one it draws nothing.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<const Texture> texture);

  /// The part of the texture that shows, in fractions from its bottom left.
  const Rect& UvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uvRect) { Change(_uvRect, uvRect); }
  void SetRadius(float radius, Corners corners = Corners::All);
  /// Crops a texture of other proportions than the rectangle's, in place of stretching it.
  void SetCropped(bool cropped) { Change(_cropped, cropped); }
  bool IsGray() const { return _shape.Gray; }
  void SetGray(bool gray) { Change(_shape.Gray, gray); }

  void Draw(DrawList& list, const Rect& rect, Color color) const override;

 private:
  std::shared_ptr<const Texture> _texture;
  Rect _uvRect{{0, 0}, {1, 1}};
  BoxShape _shape;
  bool _cropped = false;
};

}  // namespace Kavento
