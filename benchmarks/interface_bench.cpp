/*
 * Measures a grid of cards in a scroll view in two states: moving, where each frame is stepped and
 * drawn, and at rest, where only the step is timed.
 */
#include "engine/render/renderer.h"
#include "figure.h"
#include "support/ui_test.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// A scroll view with 200 cards on the screen, each with a label and an icon.
class InterfaceBench : public UITest {
 protected:
  InterfaceBench() {
    const char* const icons[] = {"gear", "trophy", "palette", "calendar", "fire", "magic", "grid"};
    // Eight columns take 8 * 126 + 7 * 6 = 1,050 units of width, and 200 cards fill 25 rows.
    Node(list->Content).Grid({.Columns = 8, .CellSize = {126, 70}, .Spacing = {6, 6}});
    for (int cell = 0; cell < 200; ++cell) {
      const Node card = Theme::Card(list->Content, "Card", 16).Row({.Spacing = 6, .Padding = {10, 0}});
      AddIcon(card, "Icon", icons[cell % std::size(icons)], Theme::kAccent).Size(36);
      Theme::Label(card, "Label", Theme::kTab, std::to_string(cell));
    }
    Step(3);
  }

  Widget<ScrollRect> list = AddScrollView(Theme::Page(screen, "Page"), "List");
  Renderer& renderer = Inject<Renderer>();
};

TEST_F(InterfaceBench, TwoHundredLabelsAndIcons) {
  ASSERT_EQ(player.FindAll("Label").size(), 200);
  renderer.DrawFrame();
  ReportFigure("interface_200_labels_draw_calls", renderer.Stats().DrawCalls, 16);

  const double scrolling = FastestSeconds(30, [&] {
    // The content moves by one unit in each run, so that no timed frame shows the same picture as
    // the last.
    Node(list->Content).Shift(0, 1);
    Step();
    renderer.DrawFrame();
    renderer.WaitUntilDrawn();
  });
  ReportFigure("interface_200_labels_scrolling_frame_ms", scrolling * 1000, 16.7);

  // The idle figure is only true once whatever the scrolling set going has come to rest.
  player.Settle();
  ReportFigure("interface_200_labels_idle_frame_ms", FastestSeconds(30, [&] { Step(); }) * 1000, 0.1);
}

}  // namespace
}  // namespace Kavento::Faceton
