/*
 * Maps world units to pixels and paints the drawables whose layers a camera shows. Enabling and
 * disabling maintain one shared list of cameras, from which Main and InDrawingOrder choose by
 * depth. Changed settings request a redraw.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

// Plain pointers in the order of enabling, owning nothing.
std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() {
  return enabledCameras.empty() ? nullptr : *std::ranges::min_element(enabledCameras, {}, &Camera::Depth);
}

std::vector<Camera*> Camera::InDrawingOrder() {
  std::vector<Camera*> cameras = enabledCameras;
  // Stable, so cameras of equal depth draw in the order of enabling, and the first is the one that
  // Main returns.
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

void Camera::SetOrthographicSize(float size) {
  if (std::exchange(_orthographicSize, size) != size) Runtime::RequestRedraw();
}

void Camera::SetCullingMask(uint32_t layers) {
  if (std::exchange(_cullingMask, layers) != layers) Runtime::RequestRedraw();
}

void Camera::SetDepth(int depth) {
  if (std::exchange(_depth, depth) != depth) Runtime::RequestRedraw();
}

void Camera::SetBackground(std::optional<Color> color) {
  if (std::exchange(_background, color) != color) Runtime::RequestRedraw();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 pixel) const { return WorldToPixels(Display::Size()).Inverse().Apply(pixel); }

Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToPixels(Display::Size()).Apply(point); }

void Camera::Paint(DrawList& list, IVec2 size, IVec2 origin) const {
  Affine worldToTarget = WorldToPixels(size);
  // Moves the chosen pixel to the target's corner, so that a capture can take part of a larger
  // view.
  worldToTarget.origin -= Vec2(origin);
  for (Drawable* drawable : Drawable::InDrawingOrder()) {
    if (!(_cullingMask & MaskOf(drawable->Owner().Layer()))) continue;
    list.SetTransform(worldToTarget * drawable->Transform().LocalToWorld());
    drawable->Paint(list);
  }
  list.SetTransform({});
}

void Camera::OnEnable() {
  enabledCameras.push_back(this);
  Runtime::RequestRedraw();
}

void Camera::OnDisable() {
  std::erase(enabledCameras, this);
  Runtime::RequestRedraw();
}

Affine Camera::WorldToPixels(IVec2 targetSize) const {
  const Vec2 middle = Vec2(targetSize) / 2.f;
  // Height alone sets the scale, and the width follows the target's shape. At 1920 x 1080 and size
  // 5, a unit is 540 / 5 = 108 pixels; a camera at (1, 2) gives the origin (852, 324), which puts
  // (1, 2) at the middle, (960, 540).
  const float scale = middle.y / _orthographicSize;
  return {{scale, 0}, {0, scale}, middle - Transform().Position() * scale};
}

}  // namespace Kavento
