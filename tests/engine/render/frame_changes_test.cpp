/*
 * Builds small frames of triangles or mesh entries, hands them one after another to a FrameChanges
 * and checks which rectangles it asks to have drawn again. Compare measures a frame against the
 * one it was given before, so a test first passes a frame as the baseline, then alters it and
 * compares again. A first frame, another background or a shifted mesh gives the whole screen;
 * smaller changes give areas close around what differs.
 */
#include "engine/render/frame_changes.h"

#include <gtest/gtest.h>

#include "engine/render/batch_mesh.h"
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
    // Read before the three indices go in, so the second rectangle's command starts at 3. Corner c
    // of rectangle r is vertex 3r + c, which is how the cases below pick theirs.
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
  const auto layer = std::make_shared<Layer>(Layer{.Revision = Layer::NextRevision()});
  // Old and new places are joined and rounded out to whole pixels: vertex 5 is the far corner of
  // kSecond, so moving it to y 40.5 stretches the area from 30 to 41. Clipping at 25 still gives
  // all of kSecond, since the pixels past 25 must lose what they showed.
  const struct {
    const char* Name;
    std::function<void(DrawData&)> Change;
    std::vector<Rect> Expected;
  } cases[] = {
      {"nothing", [](DrawData&) {}, {}},
      {"tinted", [](DrawData& frame) { frame.Vertices[4].Tint = {1, 2, 3, 4}; }, {kSecond}},
      {"stretched", [](DrawData& frame) { frame.Vertices[5].Position.y = 40.5f; }, {{{20, 20}, {30, 41}}}},
      {"clipped", [](DrawData& frame) { frame.Commands[1].Area.Bounds.max.y = 25; }, {kSecond}},
      {"removed", [](DrawData& frame) { frame.Commands.erase(frame.Commands.begin()); }, {kFirst}},
      // What did not overlap keeps its pixels, whatever the order.
      {"reordered", [](DrawData& frame) { std::swap(frame.Commands[0], frame.Commands[1]); }, {kFirst}},
      {"repainted", [&](DrawData&) { picture->SetPixels(Bitmap(IVec2(1))); }, {kThird}},
      {"layer drawn anew",
       [](DrawData& frame) {
         frame.Commands[1].Pixels = std::make_shared<Layer>(Layer{.Revision = Layer::NextRevision()});
       },
       {kSecond}},
      {"apart",
       [](DrawData& frame) {
         frame.Vertices[0].Tint = {1, 2, 3, 4};
         frame.Vertices[6].Tint = {1, 2, 3, 4};
       },
       {kFirst, kThird}},
  };
  for (const auto& [name, change, expected] : cases) {
    // Frame and FrameChanges are new for each case, so no change leaks into the next. The picture
    // is shared and its pointer stays the same when repainted, so that case passes only if a
    // change of its content is noticed.
    DrawData frame = FrameOf({kFirst, kSecond, kThird});
    frame.Commands[2].Picture = picture;
    frame.Commands[1].Pixels = layer;
    FrameChanges changes;
    EXPECT_EQ(changes.Compare(frame, kSize, Color::White()), std::vector{kScreen}) << name;
    change(frame);
    EXPECT_EQ(changes.Compare(frame, kSize, Color::White()), expected) << name;
    // The frame is the same as in the compare before; the other background alone makes every pixel
    // stale.
    EXPECT_EQ(changes.Compare(frame, kSize, Color::Clear()), std::vector{kScreen}) << name;
  }
}

TEST(FrameChangesTest, AMeshDiffersWhereItsEntriesChangedOrEverywhere) {
  const auto mesh = std::make_shared<BatchMesh>(Shader::Polygon);
  for (const Rect& rect : {kFirst, kThird}) {
    mesh->Add(std::array<MeshVertex, 3>{{{rect.min}, {{rect.max.x, rect.min.y}}, {rect.max}}}, Color::Black());
  }
  DrawData frame{.Commands = {{.Program = Shader::Polygon, .Area = {.Bounds = kScreen}, .Mesh = mesh}}};
  // A pixel around each, for the rasteriser's rounding, within the screen.
  const auto around = [](const Rect& rect) { return rect.Expanded(Vec2(1)).Intersection(kScreen); };

  FrameChanges byEntry(FrameChanges::Meshes::ByEntry);
  FrameChanges everywhere;
  for (FrameChanges* changes : {&byEntry, &everywhere}) {
    EXPECT_EQ(changes->Compare(frame, kSize, Color::White()), std::vector{kScreen});
  }
  EXPECT_EQ(byEntry.Compare(frame, kSize, Color::White()), std::vector<Rect>{});
  mesh->SetColor(1, Color::White());
  // kThird grows to {59, 59} to {71, 71}. kFirst, below, stops at the edge of the screen and
  // becomes {0, 0} to {11, 11}.
  EXPECT_EQ(byEntry.Compare(frame, kSize, Color::White()), std::vector{around(kThird)});
  mesh->SetVisible(0, false);
  EXPECT_EQ(byEntry.Compare(frame, kSize, Color::White()), std::vector{around(kFirst)});
  // The shift moves both entries at once, so the answer is the command's whole area.
  frame.Commands[0].MeshToPixels.origin.x = 1;
  EXPECT_EQ(byEntry.Compare(frame, kSize, Color::White()), std::vector{kScreen});
  EXPECT_EQ(everywhere.Compare(frame, kSize, Color::White()), std::vector{kScreen});
}

TEST(FrameChangesTest, ReorderedOverlapsAreDrawnAgain) {
  const Rect across{{5, 5}, {25, 25}};
  FrameChanges changes;
  changes.Compare(FrameOf({kFirst, across, kThird}), kSize, Color::White());
  const std::vector<Rect> changed = changes.Compare(FrameOf({across, kFirst, kThird}), kSize, Color::White());
  // Taking front() of an empty vector would be undefined, so this check has to stop the test.
  ASSERT_FALSE(changed.empty());
  // The two share {5, 5} to {10, 10}, where the one drawn last ends on top. Its centre is (7.5,
  // 7.5).
  EXPECT_TRUE(changed.front().Contains(kFirst.Intersection(across).Center()));
}

TEST(FrameChangesTest, ManyChangesGatherIntoFewAreasThatCoverThemAll) {
  std::vector<Rect> spots;
  for (int index = 0; index < 12; ++index) {
    // Three columns and four rows with gaps between them: spot 7 starts at {30, 90}.
    const Vec2 corner(static_cast<float>(index % 3) * 30, static_cast<float>(index / 3) * 45);
    spots.push_back({corner, corner + Vec2(8)});
  }
  FrameChanges changes;
  DrawData frame = FrameOf(spots);
  changes.Compare(frame, kSize, Color::White());
  for (ShapeVertex& vertex : frame.Vertices) vertex.Tint = {1, 2, 3, 4};
  const std::vector<Rect> areas = changes.Compare(frame, kSize, Color::White());

  EXPECT_LE(areas.size(), FrameChanges::kMostAreas);
  for (const Rect& spot : spots) {
    // The intersection equals the spot only if one area holds it entirely; being split between two
    // does not count.
    EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.Intersection(spot) == spot; }));
  }
  for (size_t first = 0; first < areas.size(); ++first) {
    for (size_t second = first + 1; second < areas.size(); ++second) EXPECT_FALSE(areas[first].Overlaps(areas[second]));
  }
}

}  // namespace
}  // namespace Kavento
