#include "engine/render/frame_changes.h"

#include <algorithm>
#include <string_view>

#include "engine/render/texture.h"

namespace Kavento {
namespace {

/// For values without padding.
template <class... Values>
size_t DigestOf(const Values&... values) {
  constexpr size_t kMixer = 0x9E3779B97F4A7C15;
  const std::hash<std::string_view> hash;
  size_t digest = 0;
  ((digest = digest * kMixer + hash({reinterpret_cast<const char*>(&values), sizeof values})), ...);
  return digest;
}

}  // namespace

Rect FrameChanges::Compare(const DrawData& frame, IVec2 size, Color background) {
  Rect screen{Vec2(0), Vec2(size)};
  if (std::ranges::any_of(frame.Commands, [](const DrawCommand& command) { return command.Mesh != nullptr; })) {
    Forget();
    return screen;
  }
  std::vector<Mark> marks{{DigestOf(size, background), screen}};
  for (const DrawCommand& command : frame.Commands) AddTriangles(frame, command, marks);

  // Outside of what lies between a common beginning and a common end, the same is drawn in the same order.
  std::span<const Mark> before = _previous;
  std::span<const Mark> after = marks;
  while (!before.empty() && !after.empty() && before.front().Digest == after.front().Digest) {
    before = before.subspan(1);
    after = after.subspan(1);
  }
  while (!before.empty() && !after.empty() && before.back().Digest == after.back().Digest) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Rect changed;
  for (const std::span<const Mark> differing : {before, after}) {
    for (const Mark& mark : differing) changed = changed.IsEmpty() ? mark.Bounds : changed.Union(mark.Bounds);
  }
  _previous = std::move(marks);
  return changed;
}

void FrameChanges::AddTriangles(const DrawData& frame, const DrawCommand& command, std::vector<Mark>& marks) {
  const size_t state = DigestOf(command.Program, command.Area, command.Picture ? command.Picture->Revision() : 0);
  const auto indices = std::span(frame.Indices).subspan(command.FirstIndex, command.IndexCount);
  for (size_t first = 0; first < indices.size(); first += 3) {
    const ShapeVertex& a = frame.Vertices[indices[first]];
    const ShapeVertex& b = frame.Vertices[indices[first + 1]];
    const ShapeVertex& c = frame.Vertices[indices[first + 2]];
    const Rect bounds{glm::floor(glm::min(a.Position, glm::min(b.Position, c.Position))),
                      glm::ceil(glm::max(a.Position, glm::max(b.Position, c.Position)))};
    if (const Rect shown = bounds.Intersection(command.Area.Bounds); !shown.IsEmpty())
      marks.push_back({DigestOf(state, a, b, c), shown});
  }
}

}  // namespace Kavento
