/*
 * Paints shapes, text, icons, textures and particles into bitmaps and checks the pixels that come
 * out. Tests record commands in a draw list inside a painter function, the fixture renders them,
 * and the result is compared by the amount of ink, by single pixels or as a whole. The renderer's
 * statistics then show whether drawing stayed cheap in draw calls and texture uploads. Coordinates
 * have their origin at the bottom left, with y pointing up.
 */
#include "engine/render/particles.h"
#include "engine/render/render_test.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace Kavento {
namespace {

using DrawListTest = RenderTest;
using testing::Each;

// Covers pixels 10 to 89 both ways, which makes an area of 80 * 80 = 6400.
constexpr Rect kSquare{{10, 10}, {90, 90}};
constexpr Color kInk = Color::Hex(0x23263A);
constexpr Color kAccent = Color::Hex(0x5B52E5);

TEST_F(DrawListTest, BoxesCoverTheirExactArea) {
  struct Case {
    const char* Name;
    BoxShape Shape;
    float Area;
    IVec2 Inside;
    IVec2 Outside;
  };
  // A radius of 999 is cut down to half the side, so the disc has radius 40. Each rounded corner
  // of radius 20 takes away the part of a 20 by 20 square outside its quarter circle, about 86
  // pixels.
  constexpr float kDisc = kPi * 40 * 40;
  constexpr float kCorner = 20 * 20 * (1 - kPi / 4);
  // The areas follow from the shape: a quarter fill is 20 * 80 = 1600, and the ring is the disc
  // less an inner one of radius 30. Round fills start at the top, so a short clockwise slice
  // covers (60, 70), while 0.7 counter-clockwise covers (40, 70) and leaves (60, 70) free. The two
  // points catch a fill of the right size in the wrong place.
  for (const Case& test : std::initializer_list<Case>{
           {"plain", {}, 6400, {10, 10}, {9, 9}},
           {"rounded", {.Radius = 20}, 6400 - 4 * kCorner, {50, 10}, {11, 11}},
           {"top", {.Radius = 20, .Rounded = Corners::Top}, 6400 - 2 * kCorner, {10, 10}, {11, 88}},
           {"bottom", {.Radius = 20, .Rounded = Corners::Bottom}, 6400 - 2 * kCorner, {10, 89}, {11, 11}},
           {"disc", {.Radius = 999}, kDisc, {50, 50}, {18, 18}},
           {"ring", {.Radius = 999, .Stroke = 10}, kDisc - kPi * 30 * 30, {25, 25}, {50, 50}},
           {"from left", {.FillAmount = 0.25f}, 1600, {15, 50}, {35, 50}},
           {"from top", {.FillAmount = 0.25f, .Fill = FillMethod::FromTop}, 1600, {50, 85}, {50, 65}},
           {"slice",
            {.Radius = 99, .FillAmount = 0.2f, .Fill = FillMethod::Clockwise},
            kDisc * 0.2f,
            {60, 70},
            {40, 70}},
           {"most",
            {.Radius = 99, .FillAmount = 0.7f, .Fill = FillMethod::CounterClockwise},
            kDisc * 0.7f,
            {40, 70},
            {60, 70}},
       }) {
    SCOPED_TRACE(test.Name);
    const Bitmap screen = Paint([&](DrawList& list) { list.AddBox(kSquare, Color::Black(), test.Shape); });
    // The margin of 5 allows for the partly covered pixels along curved edges.
    EXPECT_NEAR(InkOf(screen), test.Area, 5);
    EXPECT_THAT(PixelAt(screen, test.Inside), Shows(Color::Black()));
    EXPECT_THAT(PixelAt(screen, test.Outside), Shows(Color::White()));
  }
}

TEST_F(DrawListTest, ALargeTranslucentBoxShowsNoJoinAroundItsCore) {
  const Bitmap screen = Paint([](DrawList& list) {
    list.SetOpacity(0.5f);
    list.AddBox({{-0.3f, -20.6f}, {101.2f, 120}}, Color::Black(), {.Radius = 12.3f});
  });
  // The box is drawn in two calls. Half-opaque black on white must give the same grey everywhere:
  // where the parts overlapped it would be darker, and where they left a gap lighter.
  EXPECT_EQ(renderer.Stats().DrawCalls, 2);
  EXPECT_THAT(screen.Pixels(), Each(Shows(Color{0.5f, 0.5f, 0.5f, 1})));
}

TEST_F(DrawListTest, TrianglesIconsAndGlyphsAreSolidInside) {
  const ColoredPoint a{{10, 10}, kRed}, b{{90, 12}, kRed}, c{{88, 90}, kRed}, d{{12, 87}, kRed};
  for (const Renderer::Painter& paint : std::initializer_list<Renderer::Painter>{
           [&](DrawList& list) { list.AddTriangles({{a, b, c, a, d, c}}); },
           [](DrawList& list) { list.AddIcon("square-fill", kSquare, kRed); },
           [](DrawList& list) {
             list.AddText(TextLayout("I", {.Size = 200, .Alignment = TextAnchor::MiddleCenter}, {100, 100}), {0, 0},
                          kRed);
           },
       }) {
    EXPECT_THAT(Paint(paint).Cropped({45, 45}, {10, 10}).Pixels(), Each(Shows(kRed)));
  }
}

TEST_F(DrawListTest, ClipsNestRoundAndCull) {
  const Bitmap screen = Paint([](DrawList& list) {
    // The first clip is a disc of radius 40 and the second keeps only x from 50 on, so the large
    // box leaves half a disc.
    list.PushClip(kSquare, 40);
    list.PushClip({{50, 0}, {200, 200}});
    list.AddBox({{0, 0}, {100, 100}}, Color::Black());
    const size_t vertices = list.Data().Vertices.size();
    // This box ends at x = 40 and the clip begins at 50, so it must be dropped before it adds any
    // vertices.
    list.AddBox({{0, 0}, {40, 100}}, Color::Black());
    EXPECT_EQ(list.Data().Vertices.size(), vertices);
    list.PopClip();
    list.PopClip();
    list.AddBox({{0, 0}, {5, 5}}, Color::Black());
  });
  // Half of the disc, plus the 5 by 5 square drawn after both clips were removed.
  EXPECT_NEAR(InkOf(screen), kPi * 40 * 40 / 2 + 25, 5);
}

TEST_F(DrawListTest, TexturesShowUprightFollowTheirChangesAndAreFreedWithTheirLastHolder) {
  Bitmap pixels({8, 8}, Color32::From(kRed));
  // The later four of the eight rows turn blue. The upper half of the square then shows red, so
  // the first row of a bitmap is its top.
  std::ranges::fill(pixels.Pixels().last(32), Color32::From(kBlue));
  auto texture = std::make_shared<Texture>(pixels, TextureFormat::RGB24);
  // Captures the pointer by reference, so painting after the reset below passes an empty one and
  // does not keep the texture alive.
  const auto paint = [&](DrawList& list) { list.AddTexture(kSquare, texture); };
  EXPECT_THAT(PixelAt(Paint(paint), {50, 80}), Shows(kRed));

  pixels.FlipRows();
  texture->SetPixels(pixels);
  EXPECT_THAT(PixelAt(Paint(paint), {50, 80}), Shows(kBlue));
  EXPECT_EQ(renderer.Stats().UploadedTextures, 1);

  texture.reset();
  // After the test lets go of the texture, it takes another paint for the renderer to let go of it
  // too.
  Paint(paint);
  EXPECT_EQ(renderer.Stats().UploadedTextures, 0);
  EXPECT_EQ(Texture::LiveCount(), 0);
}

TEST_F(DrawListTest, DrawsEtc2) {
  // Opaque alpha, then both halves of the block in individual mode with a base colour of pure red.
  const std::array<uint8_t, 16> block{0xFF, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0};
  // A 4 by 4 texture in this format is a single block of 16 bytes, which is the size of the array
  // above.
  const auto texture = std::make_shared<Texture>(IVec2(4, 4), TextureFormat::ETC2_RGBA8);
  texture->LoadRawData(block);
  EXPECT_THAT(PixelAt(Paint([&](DrawList& list) { list.AddTexture(kSquare, texture); }), {50, 50}), Shows(kRed));
}

TEST_F(DrawListTest, AnUnknownIconIsLoggedOnceAndNamesNoOtherFile) {
  const Bitmap screen = Paint([](DrawList& list) {
    for (const char* name : {"no-such-icon", "no-such-icon", "../svg/gear"})
      list.AddIcon(name, kSquare, Color::Black());
  });
  EXPECT_EQ(InkOf(screen), 0);
  // The repeated name is logged once, and the name that climbs out of the icon folder counts as
  // unknown too, which makes two.
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(2));
}

TEST_F(DrawListTest, TextLooksTheSameAfterTheAtlasHasFilledUp) {
  const auto paint = [](float size) {
    // The layout is stored in the returned function, so it is still there when the painter runs
    // later.
    return [text = TextLayout("WMQB", {.Size = size})](DrawList& list) { list.AddText(text, {0, 0}, Color::Black()); };
  };
  const Bitmap before = Paint(paint(20));
  // Forty sizes of four large letters each put pressure on the glyph atlas. Ink grows with the
  // square of the size, so dividing by it should give about the same figure for each size, unless
  // glyphs are missing or damaged.
  for (float size = 280; size < 320; ++size) {
    ASSERT_NEAR(InkOf(Paint(paint(size), {1100, 320})) / (size * size), InkOf(before) / (20 * 20), 0.05f) << size;
  }
  // The small text has to come out identical to the last pixel, even if its glyphs had to be
  // placed in the atlas again.
  EXPECT_EQ(Paint(paint(20)), before);
}

TEST_F(DrawListTest, ConfettiIsThrownForItsDurationAndDiesOut) {
  Particles confetti;
  // With no speed and no gravity the pieces stay at the origin, where the pixel is read.
  confetti.Settings = {
      .Burst = 5, .Rate = 20, .Duration = 0.52f, .Speed = {0, 0}, .Gravity = 0, .Lifetime = {2, 2}, .Colors = {kRed}};
  confetti.Play();
  for (int frame = 0; frame < 60; ++frame) confetti.Step(kFrameTime);
  // The burst gives 5, and 20 a second for 0.52 seconds gives 10 more. After one second none of
  // them has reached its lifetime of 2 seconds.
  EXPECT_EQ(confetti.Count(), 15);
  EXPECT_THAT(PixelAt(Paint([&](DrawList& list) { confetti.Paint(list); }), {0, 0}), Shows(kRed));
  // The last piece is born by 0.52 seconds and gone by 2.52, and 160 frames take about 2.67.
  for (int frame = 0; frame < 100; ++frame) confetti.Step(kFrameTime);
  EXPECT_FALSE(confetti.IsPlaying());
}

// Draws a hexagon as a fan of six triangles, beginning at the top and going clockwise. The tint
// weight is 1/3, 2/3, 1, 2/3, 1/3 and 0 for i from 0 to 5, so the second colour is strongest at i
// = 2 and absent at i = 5.
void PaintGem(DrawList& list, Vec2 center, float radius) {
  const auto corner = [&](int i) { return center + radius * Vec2(std::sin(i * kPi / 3), std::cos(i * kPi / 3)); };
  for (int i = 0; i < 6; ++i) {
    const Color tint = Lerp(Color::Hex(0xFFCB55), Color::Hex(0xE8861A), (3 - std::abs(i - 2)) / 3.f);
    list.AddTriangles({{{center, tint}, {corner(i), tint}, {corner(i + 1), tint}}});
  }
}

TEST_F(DrawListTest, ASheetOfShapesIconsAndScriptsTakesFewDrawCalls) {
  Particles confetti;
  confetti.Settings = {.Area = {2000, 500}, .Colors = {kAccent, Color::Hex(0xE8435C), Color::Hex(0x1FA876)}};
  confetti.Play();
  const Bitmap screen = renderer.Capture({540, 960}, Color::Hex(0xF6F5FA), [&](DrawList& list) {
    // Lays the text out for the size of the box, then places it at the corner of the box with the
    // lowest coordinates.
    const auto label = [&](std::string_view text, Rect box, TextStyle style, Color color = kInk) {
      list.AddText(TextLayout(text, style, box.Size()), box.min, color);
    };
    // Halves everything, so the sheet is laid out in units of 1080 by 1920 on a canvas of 540 by
    // 960.
    list.SetTransform({{0.5f, 0}, {0, 0.5f}});
    label("Achievements", {{40, 1780}, {1040, 1880}}, {.Weight = FontWeight::ExtraBold, .Size = 68});
    float top = 1750;
    for (const char* text : {"Colour 5 pictures, <b>bold</b>, <i>italic</i> and <color=#5B52E5><u>linked</u></color>",
                             "لوّن 25 صورة في Faceton اليوم!", "Раскрась · Χρώμα · צבע · ระบายสี · रंग भरें"}) {
      const Rect card{{40, top - 196}, {1040, top}};
      list.AddBox(card, Color::White(), {.Radius = 40}, {.Offset = {0, -8}, .Blur = 28, .Tint = kInk.WithAlpha(0.1f)});
      PaintGem(list, {140, top - 98}, 74);
      list.AddIcon("lightbulb-fill", Rect::FromCenter({140, top - 98}, Vec2(56)), Color::White());
      label(text, {{250, card.min.y}, {1000, top}}, {.Size = 40, .Alignment = TextAnchor::MiddleLeft});
      // Cards are 196 high, which leaves a gap of 20 between them.
      top -= 216;
    }
    for (float x = 60; const char* icon : {"gear", "grid", "calendar", "palette", "trophy-fill", "magic",
                                           "paint-bucket", "share-fill", "info-lg", "fire"}) {
      list.AddIcon(icon, Rect::FromCenter({x + 30, 1020}, Vec2(52)), kInk);
      label(icon, Rect::FromCenter({x + 30, 960}, {96, 40}),
            {.Size = 28, .Alignment = TextAnchor::MiddleCenter, .Truncate = true}, Color::Hex(0x6B7085));
      x += 100;
    }
    const Rect ring = Rect::FromCenter({160, 780}, Vec2(176));
    list.AddRing(ring, 12, 1, Color::Hex(0xE4E3EE));
    // Painted over the full ring, so the remaining 0.38 shows the paler track underneath.
    list.AddRing(ring, 12, 0.62f, kInk);
    // Shrinks the box by 20 on each side, which leaves 8 between the disc and the ring of width
    // 12.
    list.AddBox(ring.Expanded(Vec2(-20)), Color::Hex(0xD95F1E), {.Radius = 999});
    label("5", ring, {.Weight = FontWeight::ExtraBold, .Size = 60, .Alignment = TextAnchor::MiddleCenter},
          Color::White());
    const Rect button{{300, 714}, {1040, 846}};
    list.AddBox(button, {Color::Hex(0x7168F6), Color::Hex(0x5247DB)}, {.Radius = 999});
    label("More pictures", button, {.Weight = FontWeight::ExtraBold, .Size = 42, .Alignment = TextAnchor::MiddleCenter},
          Color::White());
    // Replaces the halving transform. It tilts what follows, scales it by about 0.49, the length
    // of (0.48, 0.1), and puts the origin at (270, 170), so the shapes below are centred on (0,
    // 0).
    list.SetTransform({{0.48f, 0.1f}, {-0.1f, 0.48f}, {270, 170}});
    confetti.Paint(list);
    list.AddBox(Rect::FromCenter({0, 0}, {500, 160}), kAccent, {.Radius = 40, .Stroke = 6});
    label("Beautiful!", Rect::FromCenter({0, 0}, {500, 160}),
          {.Weight = FontWeight::ExtraBold, .Size = 88, .Alignment = TextAnchor::MiddleCenter});
  });
  SaveScreen("render-shapes-and-scripts", screen);
  // Many shapes, icons and scripts have to share draw calls to stay within this limit; a change
  // that breaks up batches shows here first.
  EXPECT_LE(renderer.Stats().DrawCalls, 7);
  // An unknown icon would have been logged as an error, so an empty log also confirms the icon
  // names used above.
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace Kavento
