/*
 * Builds the tutorial's three pages: the event card, a gift with its possible contents, and a
 * trophy. The card on the first page is a working stage bar that also holds the gift drawn on the
 * second, so enabling the card refreshes both from the event's present state.
 */
#include "coloring_ui/boosters/booster_look.h"
#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_box.h"
#include "engagement/events/ui_game_event_stage_bar.h"
#include "engagement/events/ui_game_event_tutorial.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// The help's pictures of the event card and of a gift, drawn with the gifts of the stage that the card shows, in
/// their colours.
class UIGameEventHelpCard : public UIGameEventStageBar {
 public:
  Handle<UIGameEventBox> Gift;

 private:
  // This uses the bar's handles and Gift, so LayOutStageBar and DrawGift must both have run before
  // the card is enabled.
  void OnEnable() override {
    ShowCurrent();
    // The goal of 0 is never seen, since an opened box shows a tick in its place.
    Gift->Init(0, _events->GetStage(), true);
  }
};

void DrawGift(Node room, UIGameEventHelpCard& card) {
  BoosterLook::Of(GameEnums::SymbolItems::Hint).AddGem(room).Size(120).Shift(-140, 80);
  Theme::Gem(room, "Picture", Theme::kGemGreen, "image-fill").Size(136).Shift(0, 110);
  BoosterLook::Of(GameEnums::SymbolItems::MagicWand).AddGem(room).Size(120).Shift(140, 90);
  // At 0.5 the gift is twice as large as the boxes on the bar, which are built at 0.25.
  UIGameEventBox& gift = BuildGameEventBox(room, 0.5f);
  Node(gift).Shift(0, -100);
  card.Gift = gift;
}

}  // namespace

UIGameEventTutorial& BuildGameEventTutorial() {
  auto [dialog, panel] = BuildDialog<UIGameEventTutorial>("GameEventTutorial");
  dialog.LayOutPages(panel);
  UIGameEventHelpCard& card = *AddNode(dialog.AddPage("we_tutorial_title", "we_tutorial_desc_1"), "EventCard")
                                   .Width(UITutorialBanner::kClearWidth)
                                   .Add<UIGameEventHelpCard>();
  LayOutStageBar(card);
  DrawGift(dialog.AddPage("we_tutorial_title", "we_tutorial_desc_2"), card);
  const Node last = dialog.AddPage("we_tutorial_title", "we_tutorial_desc_3");
  Theme::Gem(last, "Trophy", Theme::kGemGold, "trophy-fill").Size(300);
  return dialog;
}

}  // namespace Kavento::Faceton
