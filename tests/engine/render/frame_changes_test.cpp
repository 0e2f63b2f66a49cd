#include "engine/render/frame_changes.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace Kavento {
namespace {

constexpr IVec2 kSize{100, 200};
const Rect kScreen{{0, 0}, {100, 200}};
const Rect kFirst{{0, 0}, {10, 10}};
const Rect kSecond{{20, 20}, {30, 30}};
const Rect kThird{{60, 60}, {70, 70}};

/// A triangle across each rectangle, in a command of its own.
DrawData FrameOf(const std::vector<Rect>& rects) {
  DrawData frame;
  for (const Rect& rect : rects) {
    const auto first = static_cast<uint32_t>(frame.Indices.size());
    frame.Commands.push_back({.Area = {.Bounds = kScreen}, .FirstIndex = first, .IndexCount = 3});
    for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max}) {
      frame.Indices.push_back(frame.Vertices.size());
      frame.Vertices.push_back({.Position = corner});
    }
  }
  return frame;
}

TEST(FrameChangesTest, CoversWhatChangedWhereItWasAndWhereItIs) {
  const auto picture = std::make_shared<Texture>(IVec2(1), TextureFormat::RGBA32);
  const struct {
    const char* Name;
    std::function<void(DrawData&)> Change;
    Rect Expected;
  } cases[] = {
      {"nothing", [](DrawData&) {}, {}},
      {"tinted", [](DrawData& frame) { frame.Vertices[4].Tint = {1, 2, 3, 4}; }, kSecond},
      {"stretched", [](DrawData& frame) { frame.Vertices[5].Position.y = 40.5f; }, {{20, 20}, {30, 41}}},
      {"clipped", [](DrawData& frame) { frame.Commands[1].Area.Bounds.max.y = 25; }, kSecond},
      {"removed", [](DrawData& frame) { frame.Commands.erase(frame.Commands.begin()); }, kFirst},
      {"reordered", [](DrawData& frame) { std::swap(frame.Commands[0], frame.Commands[1]); }, kFirst.Union(kSecond)},
      {"repainted", [&](DrawData&) { picture->SetPixels(Bitmap(IVec2(1))); }, kThird},
  };
  for (const auto& [name, change, expected] : cases) {
    DrawData frame = FrameOf({kFirst, kSecond, kThird});
    frame.Commands[2].Picture = picture;
    FrameChanges changes;
    EXPECT_EQ(changes.Compare(frame, kSize, Color::White()), kScreen) << name;
    change(frame);
    EXPECT_EQ(changes.Compare(frame, kSize, Color::White()), expected) << name;
    EXPECT_EQ(changes.Compare(frame, kSize, Color::Clear()), kScreen) << name;
  }
}

}  // namespace
}  // namespace Kavento
