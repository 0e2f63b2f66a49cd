#include "coloring_ui/boosters/booster_look.h"
#include "engagement/events/ui_game_event_box.h"
#include "engagement/events/ui_game_event_tutorial.h"
#include "engine/ui/slider.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

Node AddSampleBox(Node parent, float scale, int goal, bool isOpened) {
  UIGameEventBox& box = BuildGameEventBox(parent, scale);
  box.SetColors(Color::Hex(0xFF8FA3), Theme::kGemRose);
  box.SetGoal(goal, isOpened);
  return box;
}

void DrawProgress(Node room) {
  constexpr int kLevels = 3;
  const Widget<Slider> bar = Theme::ProgressBar(room, "Bar").Size(520, 32).Shift(-24, -80);
  bar.Part<Image>()->SetColor(Theme::kCard);
  bar->SetValue(0.5f);
  for (int level = 1; level <= kLevels; ++level) {
    const Vec2 anchor(static_cast<float>(level) / kLevels, 0.5f);
    AddSampleBox(bar, 0.28f, 2 * level, level == 1).Anchors(anchor, anchor).Shift(-20, 64);
  }
}

void DrawGift(Node room) {
  BoosterLook::Of(GameEnums::SymbolItems::Hint).AddGem(room).Size(120).Shift(-140, 80);
  Theme::Gem(room, "Picture", Theme::kGemGreen, "image-fill").Size(136).Shift(0, 110);
  BoosterLook::Of(GameEnums::SymbolItems::MagicWand).AddGem(room).Size(120).Shift(140, 90);
  AddSampleBox(room, 0.5f, 0, true).Shift(0, -100);
}

}  // namespace

UIGameEventTutorial& BuildGameEventTutorial() {
  auto [dialog, panel] = BuildDialog<UIGameEventTutorial>("GameEventTutorial");
  dialog.LayOutPages(panel);
  DrawProgress(dialog.AddPage("we_tutorial_title", "we_tutorial_desc_1"));
  DrawGift(dialog.AddPage("we_tutorial_title", "we_tutorial_desc_2"));
  const Node last = dialog.AddPage("we_tutorial_title", "we_tutorial_desc_3");
  Theme::Gem(last, "Trophy", Theme::kGemGold, "trophy-fill").Size(300);
  return dialog;
}

}  // namespace Kavento::Faceton
