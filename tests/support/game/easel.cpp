/*
 * Drives the colouring screen for tests, partly through the player's taps and partly by firing the
 * game's own signals. Open loads a picture in the viewer and waits until it is shown and the
 * camera is at rest. Fill then goes the player's way, selecting a colour and tapping a polygon,
 * while FillAllBut skips input to get a picture nearly done quickly. Most steps end by waiting for
 * their effect, so the next one can start at once. GridPicture makes a picture from a FacetGrid
 * for tests that need one of a given size.
 */
#include "support/game/easel.h"

#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/viewer/viewer_manager.h"
#include "coloring_ui/palette/ui_symbol_item.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/event_system.h"
#include "shell/config/game_config.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/facet_grid.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::Scenes;
using Mode = GameEnums::ImageColoringMode;

constexpr double kLongestWinAnimation = 40;

// A point counts when it lies at least a pixel inside the screen and no interface element is hit
// there.
bool IsReachable(Vec2 point) {
  return Rect{{1, 1}, Vec2(Display::Size() - 1)}.Contains(point) && !EventSystem::Raycast(point);
}

}  // namespace

PictureFile GridPicture(int cells, int colors) {
  const FacetGrid grid(cells, kPictureSide);
  PictureFile picture;
  for (int i = 0; i < colors; ++i) {
    const Color32 color = Color32::From(FacetGrid::ColorOf(i));
    picture.Palette.push_back({.Key = std::to_string(i), .Rgba = {color.r, color.g, color.b, color.a}});
  }
  for (int i = 0; i < grid.Count(); ++i) {
    const std::array<Vec2, 3> corners = grid.CornersOf(i);
    // Facets are dealt out in turn: 2 cells give 8 facets, and with 3 colours the first gets 0, 3
    // and 6. `colors` must be above zero, or the remainder has no value.
    picture.Palette[i % colors].Polygons.push_back({.Vertices = {corners.begin(), corners.end()},
                                                    .Triangles = {0, 1, 2},
                                                    .DigitCenter = grid.CenterOf(i),
                                                    .DigitSize = 0.35f * kPictureSide / cells});
  }
  picture.Shapes.push_back(
      {.Name = "facets", .Vertices = grid.Vertices, .Lines = grid.Lines, .LineWidth = 0.032f, .Opacity = 0.4f});
  return picture;
}

Easel::Easel(GameTest& game) : _game(game) { RunState::TutorShowed = true; }

AssetImage& Easel::Open(const std::string& key) {
  if (!SceneLoader::Instance) _game.LaunchToMainScene();
  // A completed picture is opened for viewing before the question of whether it was worked on
  // comes up.
  if (_game.state->IsImageInCompleted(key)) return Open(key, Mode::GenerateScreen);
  return Open(key, _game.state->IsImageWorkedOn(key) ? Mode::Continue : Mode::Coloring);
}

AssetImage& Easel::Open(const std::string& key, Mode mode) {
  if (!SceneLoader::Instance) _game.LaunchToMainScene();
  if (_game.IsInScene(Scenes::ProjectList)) WaitForMainMenu(_game);
  _game.player.WaitUntil("the cover lifts", [] { return !Inject<UISplashScreen>().IsVisible(); });
  // The handle turns empty when the old picture is destroyed. Without waiting for that,
  // WaitForPicture could take the old picture for the new one.
  const Handle<AssetImage> previous = AssetImage::Instance;
  RuntimeGameConfig::ImageColoringMode = mode;
  RuntimeGameConfig::StartGameState = "start";
  SceneLoader::Instance->LoadViewer(key, false, "Library");
  _game.player.WaitUntil("the last picture is closed", [&] { return !previous; });
  return WaitForPicture();
}

Path Easel::AddDownloaded(ByteView content) {
  if (!SceneLoader::Instance) _game.LaunchToMainScene();
  const auto model = std::make_shared<ImageModel>(ImageModel{.Key = Pictures::kDownloaded});
  _game.state->Images()->Images[model->Key] = model;
  // The path is put together from the game's configuration and the model's asset name, so that the
  // file lies where a cached download would.
  const Path path =
      _game.folders->Data / _game.config->GetBundlePath() / _game.config->GetImagesBundlePath() / model->Asset();
  Files::Write(path, content);
  return path;
}

AssetImage& Easel::WaitForPicture() {
  _game.player.WaitUntil("a picture is shown",
                         [] { return AssetImage::Instance && !Inject<UISplashScreen>().IsVisible(); });
  WaitForCamera();
  return Picture();
}

void Easel::Leave() {
  // The scene change is handed over as the signal's callback, not made here, so that it follows
  // the saving.
  _game.signals->Fire(SaveDataSignal{[] { SceneLoader::Instance->LoadScene(Scenes::ProjectList); }});
  _game.WaitForScene(Scenes::ProjectList);
}

LayerSymbolItem* Easel::Selected() const { return Inject<ViewerManager>().CurrentSymbol(); }

std::vector<LayerImageItem*> Easel::Unfilled(const LayerSymbolItem& color) {
  std::vector<LayerImageItem*> polygons = color.GetImageItems();
  std::erase_if(polygons, [](const LayerImageItem* polygon) { return !polygon->CanBeFilled(); });
  return polygons;
}

std::vector<int> Easel::Filled() const {
  std::vector<int> indices;
  for (const LayerImageItem& polygon : Picture().GetImageElements()) {
    if (polygon.IsComplete()) indices.push_back(polygon.Index());
  }
  return indices;
}

Vec2 Easel::PointOf(const LayerImageItem& polygon) {
  return Inject<ViewerCameraManager>().GetCamera().WorldToScreenPoint(polygon.GetCenter());
}

bool Easel::BringIntoReach(const LayerImageItem& polygon) {
  if (IsReachable(PointOf(polygon))) return true;
  Inject<ViewerCameraManager>().SetPosition(polygon.GetCenter());
  // The point is worked out again, because moving the camera has changed where the polygon lies on
  // the screen.
  return IsReachable(PointOf(polygon));
}

void Easel::Select(LayerSymbolItem& color) {
  if (Selected() == &color) return;
  const Target swatch = Target::Of<UISymbolItem>([&](UISymbolItem& item) { return item.SymbolItem() == &color; });
  // Scrolling is needed just for a swatch that cannot be tapped where it is.
  if (!_game.player.CanTap(swatch)) _game.player.ScrollTo(swatch);
  _game.player.Tap(swatch);
}

void Easel::Tap(const LayerImageItem& polygon) {
  // A moving camera would shift the polygon between finding its point and tapping it. The point is
  // also worked out afresh for the tap, after the wait for covers to go.
  WaitForCamera();
  BringIntoReach(polygon);
  _game.player.WaitUntil("nothing covers the picture", [&] { return IsReachable(PointOf(polygon)); });
  _game.player.TapAt(PointOf(polygon));
}

void Easel::Fill(const LayerImageItem& polygon) {
  Select(polygon.Symbol());
  Tap(polygon);
  _game.player.WaitUntil("the tapped polygon is filled", [&] { return polygon.IsComplete(); }, 1);
}

void Easel::FillColor(LayerSymbolItem& color) {
  // Unfilled returns a list of its own, so filling polygons does not disturb the loop.
  for (const LayerImageItem* polygon : Unfilled(color)) Fill(*polygon);
}

void Easel::FillAllBut(int left) {
  // With 8 polygons, 2 filled and `left` at 1, this gives 5. When fewer than `left` remain it is
  // negative, and nothing is filled.
  int toFill = Picture().PolygonCount() - std::ssize(Filled()) - left;
  for (LayerSymbolItem* color : Picture().GetSymbols()) {
    const int before = toFill;
    for (LayerImageItem* polygon : Unfilled(*color)) {
      if (toFill <= 0) break;
      --toFill;
      _game.signals->Fire(ActionLayerImageSignal{polygon->GetCenter(), polygon});
    }
    // The colour is reported once, after its polygons, and not at all if none of them was filled
    // here.
    if (toFill != before) _game.signals->Fire(UseSymbolSignal{color});
  }
  _game.player.WaitUntil("the reveals end", [&] { return !Picture().Fills().IsRevealing(); });
}

void Easel::FillToTheEnd() {
  FillAllBut(1);
  // One polygon is left by now, so the other colours have nothing to fill and are passed over
  // without a tap.
  for (LayerSymbolItem* color : Picture().GetSymbols()) FillColor(*color);
}

void Easel::Finish() {
  const Object listener;
  bool isAsked = false;
  // Subscribed before the filling starts, so that a signal fired during the last steps is not
  // missed.
  _game.signals->Subscribe<ShowWinMenuSignal>(&listener, [&] { isAsked = true; });
  FillToTheEnd();
  _game.player.WaitUntil("the win animation ends", [&] { return isAsked; }, kLongestWinAnimation);
}

void Easel::WaitForCamera() {
  _game.player.WaitUntil("the camera rests", [] { return !Inject<CameraManager>().IsFlying(); });
}

}  // namespace Kavento::Faceton
