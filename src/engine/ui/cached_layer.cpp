#include "engine/ui/cached_layer.h"

#include <algorithm>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Kavento {
namespace {

/// Positions are compared in steps this fine, as moving a layer moves what it paints by a little more or less.
constexpr float kPositionSteps = 64;

template <class Value>
void Mix(size_t& digest, const Value& value) {
  constexpr size_t kMixer = 0x9E3779B97F4A7C15;
  digest = digest * kMixer + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

/// Of all that decides the pixels of what a list holds.
size_t DigestOf(const DrawData& data) {
  size_t digest = data.Vertices.size();
  for (const DrawCommand& command : data.Commands) {
    Mix(digest, command.Program);
    Mix(digest, command.Area);
    Mix(digest, command.Picture.get());
    Mix(digest, command.Picture ? command.Picture->Revision() : 0);
    Mix(digest, command.FirstIndex);
    Mix(digest, command.IndexCount);
  }
  for (ShapeVertex vertex : data.Vertices) {
    vertex.Position = glm::round(vertex.Position * kPositionSteps);
    Mix(digest, vertex);
  }
  return digest;
}

Vec2 Fraction(Vec2 point) { return point - glm::floor(point); }

/// Whether content placed at `phase` beyond the pixel grid lies on the grid of `origin`, within the steps above.
bool IsOnGridOf(Vec2 origin, Vec2 phase) {
  const Vec2 apart = glm::abs(Fraction(origin) - phase);
  return glm::all(glm::lessThan(glm::min(apart, 1.f - apart), Vec2(1 / kPositionSteps)));
}

}  // namespace

struct CachedLayer::Recording {
  std::shared_ptr<DrawData> Data;
  IVec2 Size;
  IVec2 Origin;  ///< On the screen, of the bottom left pixel.
  size_t Digest;
};

void CachedLayer::Affect(Appearance& appearance) const {
  if (IsEnabled() && !appearance.Layer) appearance.Layer = this;
}

bool CachedLayer::Paint(DrawList& list, std::span<const UISystem::ShownGraphic> graphics) const {
  const ClipArea& clip = graphics.front().Look.Clip;
  const bool alike = std::ranges::all_of(graphics, [&](const UISystem::ShownGraphic& graphic) {
    return graphic.Look.Clip == clip && graphic.Look.Opacity == 1 && graphic.Look.Effect == Affine();
  });
  const Vec2 origin = Transform().Position();
  std::optional<Recording> recording;
  if (alike) recording = Record(list, graphics, origin, _phase);
  if (!recording || !Rect(Vec2(recording->Origin), Vec2(recording->Origin + recording->Size)).Overlaps(clip.Bounds)) {
    _unkept.reset();
    _lastOrigin.reset();
    return false;
  }

  const bool changed = !_pixels || recording->Digest != _digest;
  if (changed && _unkept != recording->Digest) {
    _unkept = recording->Digest;
    _lastOrigin.reset();
    return false;
  }
  // Still, the pixels are drawn again on the grid of the origin, so that they show just what painting would.
  const bool offGrid = _lastOrigin == origin && !IsOnGridOf(origin, _phase);
  if (changed || offGrid) {
    _phase = Fraction(origin);
    recording = Record(list, graphics, origin, _phase);
    if (!recording) return false;
    Keep(*recording);
  }
  _unkept.reset();
  _lastOrigin = origin;
  // Once the layer stops, the frame after shows it on its own grid.
  if (!IsOnGridOf(origin, _phase)) Redraw();
  list.AddLayer(_pixels, recording->Origin);
  return true;
}

std::optional<CachedLayer::Recording> CachedLayer::Record(const DrawList& list,
                                                          std::span<const UISystem::ShownGraphic> graphics, Vec2 origin,
                                                          Vec2 phase) const {
  // A screen's room on every side of the origin, placed on the grid but for the phase.
  const IVec2 screen = list.TargetSize();
  const Vec2 offset = Vec2(screen) - (origin - phase);
  DrawList local = list.ForLayer(screen * 3);
  for (const UISystem::ShownGraphic& graphic : graphics) {
    UISystem::PaintGraphic(local, graphic, {.origin = offset});
  }
  auto data = std::make_shared<DrawData>(local.Data());
  const bool plain =
      std::ranges::none_of(data->Commands, [](const DrawCommand& command) { return command.Mesh != nullptr; });
  if (data->Vertices.empty() || !plain) return std::nullopt;

  Vec2 least = data->Vertices.front().Position;
  Vec2 most = least;
  for (const ShapeVertex& vertex : data->Vertices) {
    least = glm::min(least, vertex.Position);
    most = glm::max(most, vertex.Position);
  }
  const IVec2 bottomLeft = glm::floor(least);
  const IVec2 size = IVec2(glm::ceil(most)) - bottomLeft;
  if (glm::any(glm::greaterThan(size, screen)) || glm::any(glm::lessThanEqual(size, IVec2(0)))) return std::nullopt;

  const Vec2 shift = -Vec2(bottomLeft);
  for (ShapeVertex& vertex : data->Vertices) vertex.Position += shift;
  for (DrawCommand& command : data->Commands) {
    command.Area.Bounds = {command.Area.Bounds.min + shift, command.Area.Bounds.max + shift};
    command.Area.RoundedBox = {command.Area.RoundedBox.min + shift, command.Area.RoundedBox.max + shift};
  }
  const IVec2 placed = bottomLeft - IVec2(glm::round(offset));
  return Recording{.Data = data, .Size = size, .Origin = placed, .Digest = DigestOf(*data)};
}

void CachedLayer::Keep(const Recording& recording) const {
  _pixels = std::make_shared<Layer>(
      Layer{.Content = recording.Data, .Size = recording.Size, .Revision = Layer::NextRevision()});
  _digest = recording.Digest;
}

}  // namespace Kavento
