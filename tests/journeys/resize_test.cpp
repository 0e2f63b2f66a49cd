#include "coloring/camera/viewer_camera_manager.h"
#include "engine/render/batches.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "library_ui/tiles/ui_image_item.h"
#include "shell/config/game_config.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

/// A tablet's window, and a phone's.
constexpr IVec2 kWide{1600, 900};
constexpr IVec2 kNarrow{500, 900};
/// Those in view in the narrow window.
constexpr int kTilesMeasured = 4;
/// Close enough for the lines to have taken another colour than at the start.
constexpr float kZoom = 0.5f;

using Measures = std::vector<std::pair<std::string, float>>;

/// A window that changes size looks as one that was started at its new size.
class ResizeJourney : public GameTest {
 protected:
  ResizeJourney() { KeepFinishUndisturbed(*this); }

  void Resize(IVec2 size) {
    SetWindowSize(size);
    player.Settle();
  }

  std::vector<std::string> NewPictures() const {
    std::vector<std::string> keys;
    for (const auto& [key, picture] : state->ImageLibrary().NewImagesDict()) keys.push_back(key);
    return keys;
  }

  /// The library at its top: its columns, the chips' bar, and the first tiles, in pixels.
  Measures LibraryLayout() {
    const ListShape& shape = player.WaitFor<ScrollViewWithPool>().Shape();
    Measures layout{{"columns", static_cast<float>(shape.Columns)}, {"tile size", shape.TileSize}};
    const Rect bar = player.WaitFor("Categories/Chips").Transform().WorldRect();
    layout.emplace_back("chips' bottom", bar.min.y);
    layout.emplace_back("list's top", player.WaitFor("Categories/List").Transform().WorldRect().max.y);
    const std::vector<std::string> keys = NewPictures();
    for (int i = 0; i < kTilesMeasured; ++i) {
      const Rect tile = player.WaitFor(TileOf(keys.at(i))).Transform().WorldRect();
      layout.emplace_back(fmt::format("tile {} left", i), tile.min.x);
      layout.emplace_back(fmt::format("tile {} top", i), tile.max.y);
      layout.emplace_back(fmt::format("tile {} width", i), tile.Width());
    }
    return layout;
  }

  /// The first daily pictures in view, in pixels.
  Measures DailyLayout() {
    OpenTab(*this, GameEnums::MainMenuTabs::Daily);
    player.Settle();
    const std::vector<GameObject*> tiles = player.FindAll(Target::Of<UIImageItem>().In("DailyPage"));
    Measures layout{{"daily tiles", static_cast<float>(std::min<size_t>(tiles.size(), 2))}};
    for (size_t i = 0; i < std::min<size_t>(tiles.size(), 2); ++i) {
      const Rect tile = tiles[i]->Transform().WorldRect();
      layout.emplace_back(fmt::format("daily {} left", i), tile.min.x);
      layout.emplace_back(fmt::format("daily {} top", i), tile.max.y);
      layout.emplace_back(fmt::format("daily {} width", i), tile.Width());
    }
    return layout;
  }

  /// How wide the lines of the picture may grow, and the finish screen's suggestions.
  static float LinesWidest() {
    return AssetImage::Instance->Owner().GetComponentsInChildren<LineBatch>().front()->GetMaterial().MaxWidth;
  }
  float SuggestionsHeight() { return player.WaitFor("Next/Tiles").Transform().Size().y; }

  /// Every measure as in the window started at that size, which the earlier run noted.
  void ExpectAsStarted(const Measures& layout) {
    for (const auto& [name, value] : layout) EXPECT_NEAR(value, notes[name].AsDouble(), 0.5) << name;
  }

  /// How the lines of the picture are drawn, and how dark a part of the screen is, from 0 for white to 1 for black:
  /// lines drawn white on the paper leave it lighter.
  Measures PictureLook(const std::string& shot, const Rect& pixels) {
    Measures look;
    const auto batches = AssetImage::Instance->Owner().GetComponentsInChildren<LineBatch>();
    for (size_t i = 0; i < batches.size(); ++i) {
      const Material& material = batches[i]->GetMaterial();
      const Color tint = material.Tint;
      for (const auto& [channel, value] : {std::pair{'r', tint.r}, {'g', tint.g}, {'b', tint.b}, {'a', tint.a}}) {
        look.emplace_back(fmt::format("lines {} {}", i, channel), value);
      }
      look.emplace_back(fmt::format("lines {} widest", i), material.MaxWidth);
    }
    const Bitmap screen = player.Screenshot(shot);
    const Rect shown = pixels.Intersection({Vec2(0), Vec2(screen.Size())});
    const Bitmap part = screen.Cropped(IVec2(shown.min.x, screen.Height() - shown.max.y), shown.Size());
    double darkness = 0;
    for (Color32 pixel : part.Pixels()) darkness += 1 - (pixel.r + pixel.g + pixel.b) / (3 * 255.0);
    look.emplace_back("darkness", darkness / static_cast<double>(part.Pixels().size()));
    return look;
  }

  /// Halfway in, about the middle of the picture, from where a resize keeps it.
  void ZoomIn() {
    camera->SetZoomCoef(kZoom);
    player.Settle();
  }
  Measures ZoomedPictureLook(const std::string& shot) {
    const Vec2 middle = AssetImage::Instance->Owner().Transform().Position();
    const Camera& view = camera->GetCamera();
    return PictureLook(shot, Rect::Between(view.WorldToScreenPoint(middle - kPictureSide / 2),
                                           view.WorldToScreenPoint(middle + kPictureSide / 2)));
  }
  Measures FinishLook(const std::string& shot) {
    return PictureLook(shot, player.WaitFor("WinMenu/Picture").Transform().WorldRect());
  }

  /// Each of `look` within 2% of the measure of that name in `kept`, or else of the window started at that size.
  void ExpectLooksAsStarted(const std::string& size, const Measures& look, const Measures& kept = {}) {
    for (const auto& [name, value] : look) {
      const auto held = std::ranges::find(kept, name, &Measures::value_type::first);
      const double expected = held != kept.end() ? held->second : notes[size + " " + name].AsDouble();
      EXPECT_NEAR(value, expected, std::max(1e-3, 0.02 * std::abs(expected)))
          << name << " in the " << size << " window";
    }
  }
  void Note(const std::string& size, const Measures& look) {
    for (const auto& [name, value] : look) notes.Set(size + " " + name, value);
  }

  Easel easel{*this};
  Injected<ViewerCameraManager> camera;
};

TEST_F(ResizeJourney, TheLibraryAndDailyPicturesOfANarrowedWindowHaveThePhonesColumnsChipsAndTiles) {
  InEarlierRun([&] {
    SetWindowSize(kNarrow);
    LaunchToLibrary(*this);
    player.Settle();
    player.Screenshot("resize-library-started-narrow");
    for (const auto& [name, value] : LibraryLayout()) notes.Set(name, value);
    for (const auto& [name, value] : DailyLayout()) notes.Set(name, value);
  });

  SetWindowSize(kWide);
  LaunchToLibrary(*this);
  ASSERT_EQ(player.WaitFor<ScrollViewWithPool>().Shape().Columns, 3) << "a wide window is a tablet's";
  Resize(kNarrow);
  player.Screenshot("resize-library-resized-narrow");
  ExpectAsStarted(LibraryLayout());
  ExpectAsStarted(DailyLayout());
}

TEST_F(ResizeJourney, ANarrowedLibraryKeepsThePictureAtTheTopOfTheViewThere) {
  SetWindowSize(kWide);
  LaunchToLibrary(*this);
  // The fifth row of three, which becomes the seventh of two.
  const std::string topmost = NewPictures().at(12);
  const auto viewTop = [&] { return player.WaitFor("Categories/List").Transform().WorldRect().max.y; };
  const auto tileTop = [&] { return player.WaitFor(TileOf(topmost)).Transform().WorldRect().max.y; };
  FindTile(*this, topmost);
  player.Drag("Categories/List", {0, (viewTop() - tileTop()) / Canvas::ScaleFactor()});
  player.Settle();
  const float rowStep = player.WaitFor<ScrollViewWithPool>().Shape().RowStep() * Canvas::ScaleFactor();
  ASSERT_LT(std::abs(viewTop() - tileTop()), rowStep / 4);
  Resize(kNarrow);
  EXPECT_EQ(player.WaitFor<ScrollViewWithPool>().Shape().Columns, 2);
  EXPECT_TRUE(player.CanTap(TileOf(topmost)));
  EXPECT_LT(std::abs(viewTop() - tileTop()), rowStep / 4) << "it is still at the top";
}

TEST_F(ResizeJourney, TheColouringAndFinishScreensOfANarrowedWindowAreAPhones) {
  InEarlierRun([&] {
    SetWindowSize(kNarrow);
    easel.Open(Pictures::kFox);
    notes.Set("lines", LinesWidest());
    easel.Finish();
    WaitForFinishScreen(*this);
    player.Screenshot("resize-finish-started-narrow");
    notes.Set("suggestions", SuggestionsHeight());
  });

  SetWindowSize(kWide);
  easel.Open(Pictures::kBalloon);
  // No track comes with a second picture.
  config->SetRemoteConfigValue(GameEnums::RemoteConfigs::complete_images_for_unlock_music, "100");
  player.Wheel(Vec2(Display::Size()) / 2.0f, 4);
  player.Settle();
  const float zoom = camera->ZoomCoef();
  ASSERT_LT(zoom, 1);
  Resize(kNarrow);
  EXPECT_NEAR(LinesWidest(), notes["lines"].AsDouble(), 1e-3);
  EXPECT_NEAR(camera->ZoomCoef(), zoom, 1e-4) << "the zoom stays";
  easel.Leave();

  // The fox is finished already.
  SetWindowSize(kWide);
  easel.Open(Pictures::kBalloon);
  easel.Finish();
  WaitForFinishScreen(*this);
  Resize(kNarrow);
  player.Screenshot("resize-finish-resized-narrow");
  EXPECT_NEAR(SuggestionsHeight(), notes["suggestions"].AsDouble(), 1e-3);
}

TEST_F(ResizeJourney, APictureAndItsFinishScreenLookAfterAResizeAsInAWindowStartedAtThatSize) {
  const std::vector<std::pair<std::string, IVec2>> sizes{{"narrow", kNarrow}, {"wide", kWide}};
  for (const auto& [size, window] : sizes) {
    InEarlierRun([&] {
      SetWindowSize(window);
      easel.Open(Pictures::kFox);
      ZoomIn();
      Note(size, ZoomedPictureLook("resize-picture-started-" + size));
      easel.Leave();
      if (size == "narrow") {
        easel.Open(Pictures::kBalloon);
        easel.Finish();
        WaitForFinishScreen(*this);
        easel.Leave();
      }
      easel.Open(Pictures::kBalloon);
      WaitForFinishScreen(*this);
      Note(size + " finish", FinishLook("resize-finish-viewed-started-" + size));
    });
  }

  // Narrowed, then widened again.
  SetWindowSize(kWide);
  easel.Open(Pictures::kFox);
  ZoomIn();
  for (const auto& [size, window] : sizes) {
    Resize(window);
    ExpectLooksAsStarted(size, ZoomedPictureLook("resize-picture-resized-" + size));
  }
  easel.Leave();
  easel.Open(Pictures::kBalloon);
  WaitForFinishScreen(*this);
  // A phone and a tablet frame the picture at other zooms, which set the colour of its lines; the resize keeps it.
  Measures tints = FinishLook("resize-finish-viewed-before");
  std::erase_if(tints,
                [](const auto& measure) { return measure.first.ends_with("widest") || measure.first == "darkness"; });
  for (const auto& [size, window] : sizes) {
    Resize(window);
    ExpectLooksAsStarted(size + " finish", FinishLook("resize-finish-viewed-resized-" + size), tints);
  }
}

}  // namespace
}  // namespace Kavento::Faceton
