#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento {

class DrawList;

/// An orthographic view of the world, centred on its object and covering the whole screen. Enabled cameras draw in
/// order of depth, all of them behind the interface; a disabled one still serves for captures.
class Camera : public Component {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr uint32_t MaskOf(int layer) { return 1u << layer; }

  /// The enabled camera of the lowest depth, if there is one.
  static Camera* Main();
  static std::vector<Camera*> InDrawingOrder();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);

  void SetCullingMask(uint32_t layers);

  int Depth() const { return _depth; }
  void SetDepth(int depth);

  /// What the view is cleared to. Without one, the camera draws over the cameras before it.
  std::optional<Color> Background() const { return _background; }
  void SetBackground(std::optional<Color> color);

  Vec2 ScreenToWorldPoint(Vec2 pixel) const;
  Vec2 WorldToScreenPoint(Vec2 point) const;

  /// Paints a view of `size` pixels, with its pixel `origin` at the bottom left of the list's target.
  void Paint(DrawList& list, IVec2 size, IVec2 origin = {0, 0}) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine WorldToPixels(IVec2 targetSize) const;

  float _orthographicSize = 5;
  uint32_t _cullingMask = kAllLayers;
  int _depth = 0;
  std::optional<Color> _background;
};

}  // namespace Kavento
