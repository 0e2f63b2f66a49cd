#include "engine/render/frame_changes.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/render/batch_mesh.h"
#include "engine/render/digit_atlas.h"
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

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

/// Adds a rectangle to rectangles that do not overlap, grown into those that it overlaps.
void Add(Rect grown, std::vector<Rect>& areas) {
  for (auto area = areas.begin(); area != areas.end();) {
    if (area->Overlaps(grown)) {
      grown = grown.Union(*area);
      areas.erase(area);
      area = areas.begin();
    } else {
      ++area;
    }
  }
  areas.push_back(grown);
}

/// Too many areas cost more in drawing calls than they save in pixels.
constexpr size_t kMostAreasWorthSorting = 64;

/// Rectangles that do not overlap, no more than `FrameChanges::kMostAreas`, and covering as little else as they may.
std::vector<Rect> Gather(const std::vector<Rect>& bounds) {
  std::vector<Rect> areas;
  for (const Rect& rect : bounds) Add(rect, areas);
  if (areas.size() > kMostAreasWorthSorting) {
    Rect all = areas.front();
    for (const Rect& area : areas) all = all.Union(area);
    return {all};
  }
  while (areas.size() > FrameChanges::kMostAreas) {
    std::pair<size_t, size_t> cheapest;
    float leastWaste = std::numeric_limits<float>::infinity();
    for (size_t first = 0; first < areas.size(); ++first) {
      for (size_t second = first + 1; second < areas.size(); ++second) {
        const float waste = AreaOf(areas[first].Union(areas[second])) - AreaOf(areas[first]) - AreaOf(areas[second]);
        if (waste < leastWaste) {
          leastWaste = waste;
          cheapest = {first, second};
        }
      }
    }
    const Rect merged = areas[cheapest.first].Union(areas[cheapest.second]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(cheapest.second));
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(cheapest.first));
    Add(merged, areas);
  }
  return areas;
}

}  // namespace

std::vector<Rect> FrameChanges::Compare(const DrawData& frame, IVec2 size, Color background) {
  Rect screen{Vec2(0), Vec2(size)};
  const auto hasMesh = [](const DrawCommand& command) { return command.Mesh != nullptr; };
  if (_meshes == Meshes::Everywhere && std::ranges::any_of(frame.Commands, hasMesh)) {
    Forget();
    return {screen};
  }
  std::vector<Mark> marks{{DigestOf(size, background), screen}};
  for (const DrawCommand& command : frame.Commands) {
    command.Mesh ? AddMesh(command, screen, marks) : AddTriangles(frame, command, marks);
  }

  // Outside of what lies between a common beginning and a common end, the same is drawn in the same order.
  std::vector<Rect> bounds;
  std::span<const Mark> before = _previous;
  std::span<const Mark> after = marks;
  while (!before.empty() && !after.empty() && before.front().Digest == after.front().Digest) {
    AddEdits(before.front(), after.front(), bounds);
    before = before.subspan(1);
    after = after.subspan(1);
  }
  while (!before.empty() && !after.empty() && before.back().Digest == after.back().Digest) {
    AddEdits(before.back(), after.back(), bounds);
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  AddUnmatched(before, after, bounds);
  for (Mark& mark : marks) mark.MeshCommand = nullptr;
  _previous = std::move(marks);
  return Gather(bounds);
}

void FrameChanges::AddEdits(const Mark& before, const Mark& after, std::vector<Rect>& bounds) {
  if (!after.MeshCommand || before.Edits == after.Edits) return;
  const DrawCommand& command = *after.MeshCommand;
  for (const Rect& edited : command.Mesh->EditedSince(before.Edits, command.MeshToPixels, command.MeshMaterial)) {
    const Rect shown = Rect{glm::floor(edited.min), glm::ceil(edited.max)}.Intersection(after.Bounds);
    if (!shown.IsEmpty()) bounds.push_back(shown);
  }
}

/// Where something was drawn that was not drawn in the other frame, or was drawn in another order. The marks kept in
/// both are in the same order in both, so that outside of the others, each pixel is made as it was.
void FrameChanges::AddUnmatched(std::span<const Mark> before, std::span<const Mark> after, std::vector<Rect>& bounds) {
  std::unordered_map<size_t, std::vector<size_t>> waiting;
  for (size_t index = before.size(); index-- > 0;) waiting[before[index].Digest].push_back(index);
  std::vector<bool> kept(before.size());
  size_t lastKept = 0;
  bool anyKept = false;
  for (const Mark& mark : after) {
    const auto same = waiting.find(mark.Digest);
    if (same == waiting.end() || same->second.empty()) {
      bounds.push_back(mark.Bounds);
      continue;
    }
    const size_t index = same->second.back();
    same->second.pop_back();
    if (anyKept && index < lastKept) {
      bounds.push_back(mark.Bounds);
      continue;
    }
    kept[index] = true;
    lastKept = index;
    anyKept = true;
    AddEdits(before[index], mark, bounds);
  }
  for (size_t index = 0; index < before.size(); ++index) {
    if (!kept[index]) bounds.push_back(before[index].Bounds);
  }
}

void FrameChanges::AddMesh(const DrawCommand& command, const Rect& screen, std::vector<Mark>& marks) {
  const BatchMesh& mesh = *command.Mesh;
  const Material& material = command.MeshMaterial;
  const int glyphs = mesh.Program() == Shader::Number ? DigitAtlas::Shared().Revision() : 0;
  const size_t digest = DigestOf(command.Program, command.Area, mesh.Revision(), command.MeshToPixels, glyphs,
                                 material.Tint, material.Gray, material.Bleed, material.MinWidth, material.MaxWidth);
  if (const Rect shown = command.Area.Bounds.Intersection(screen); !shown.IsEmpty())
    marks.push_back({.Digest = digest, .Bounds = shown, .MeshCommand = &command, .Edits = mesh.Edits()});
}

void FrameChanges::AddTriangles(const DrawData& frame, const DrawCommand& command, std::vector<Mark>& marks) {
  const uint64_t revision = command.Picture  ? command.Picture->Revision()
                            : command.Pixels ? command.Pixels->Revision
                                             : 0;
  const size_t state = DigestOf(command.Program, command.Area, revision);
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
