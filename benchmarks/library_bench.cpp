/*
 * Flings through a library category of 100 pictures and one of 10,000, and checks that a frame,
 * the live tiles and the live textures cost about the same in both. A category is named after its
 * number of pictures, and that name is how Fling finds the one that AddCategory made, so the
 * category must be added first.
 */
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_rect.h"
#include "figure.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

/// A hard fling, kept up for about as long as a hundred pictures last.
constexpr float kFlingSpeed = 8000;
constexpr int kFlingFrames = 150;
constexpr int kFlings = 6;

// Gathers several flings: the fastest average frame, the tiles after the last fling, and the most
// textures seen in any frame.
struct FlingCost {
  double FrameSeconds = std::numeric_limits<double>::infinity();
  int Tiles = 0;
  int Textures = 0;
};

class LibraryBench : public GameTest {
 protected:
  LibraryBench() {
    LaunchToLibrary(*this);
    categories = player.WaitFor<UICategoryTabController>();
  }

  /// The real pictures over and over, so that every tile reads and decodes a real preview.
  void AddCategory(int pictureCount) {
    const ImageMap& real = state->ImageLibrary().NewImagesDict();
    ImageMap pictures;
    for (int index = 0; index < pictureCount; ++index)
      pictures.emplace(std::to_string(index), real.nth(index % real.size())->second);
    categories->AddCategory(std::to_string(pictureCount), "popular", pictures);
  }

  /// From a fraction of the way down the list, with every frame drawn.
  void Fling(int pictureCount, float start, FlingCost& cost) {
    const std::string category = std::to_string(pictureCount);
    categories->SelectPage(category, false);
    ScrollRect& list = categories->ScrollView();
    // Position 1 is the top of the list and 0 its end, so a start of 0.98 becomes 0.02.
    list.SetVerticalNormalizedPosition(1 - start);
    player.Wait(1);

    const double seconds = FastestSeconds(1, [&] {
      for (int frame = 0; frame < kFlingFrames; ++frame) {
        // Set again before each step, so that the list cannot slow down during the fling.
        list.Velocity.y = kFlingSpeed;
        Step();
        renderer->DrawFrame();
        renderer->WaitUntilDrawn();
        cost.Textures = std::max(cost.Textures, Texture::LiveCount());
      }
    });
    // A list that has reached its end stands still, and its cheap frames would make the average
    // too low.
    EXPECT_GT(list.VerticalNormalizedPosition(), 0) << "the fling must not rest at the end";
    cost.FrameSeconds = std::min(cost.FrameSeconds, seconds / kFlingFrames);
    cost.Tiles = categories->PageOf(category)->Pool().ViewCount();
  }

  Handle<UICategoryTabController> categories;
  Injected<Renderer> renderer;
};

TEST_F(LibraryBench, FlingingCostsTheSameHoweverManyPictures) {
  FlingCost few;
  AddCategory(100);
  for (int fling = 0; fling < kFlings; ++fling) Fling(100, 0.01f * fling, few);

  FlingCost many;
  AddCategory(10'000);
  // Six starts from 0 to 0.98, in steps of 0.196, so that the flings sample the whole length of
  // the list.
  for (int fling = 0; fling < kFlings; ++fling) Fling(10'000, 0.98f * fling / (kFlings - 1), many);

  RecordProperty("milliseconds", fmt::format("{:.2f} and {:.2f}", few.FrameSeconds * 1000, many.FrameSeconds * 1000));
  ReportFigure("library_fling_10000_to_100_ratio", many.FrameSeconds / few.FrameSeconds, 1.25);
  // The small category's own count is the limit, so even one tile more fails.
  ReportFigure("library_fling_10000_live_tiles", many.Tiles, few.Tiles);
  ReportFigure("library_fling_10000_live_textures", many.Textures, few.Textures);
}

}  // namespace
}  // namespace Kavento::Faceton
