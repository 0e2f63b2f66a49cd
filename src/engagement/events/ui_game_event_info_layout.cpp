/*
 * Lays out the event's info dialog for a given state. The state picks the backdrop, the trophy and
 * the texts, and is stored in the dialog, which later compares it with the state in each signal.
 * The handles set here are the ones that UIGameEventInfo fills when it opens.
 */
#include "engagement/dialogs/ui_achievement_konfetti_anim.h"
#include "engagement/events/ui_game_event_info.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

constexpr float kBandHeight = 520;

struct InfoTexts {
  /// None where the title names the event.
  const char* Title = nullptr;
  const char* Text = nullptr;
  const char* Button = "ok";
};

// A state without a case of its own gets the texts for time that ran out. A button that is not
// named stays "ok".
InfoTexts TextsOf(GameEventState state) {
  switch (state) {
    case GameEventState::Started:
      return {.Text = "we_start_description", .Button = "we_start"};
    case GameEventState::Completed:
      return {"we_completed", "we_congratulations"};
    case GameEventState::FinishedAllCompleted:
      return {"we_over", "we_over_all_completed_desc"};
    default:
      return {"we_time_is_up", "we_over_not_all_completed_desc"};
  }
}

}  // namespace

UIGameEventInfo& BuildGameEventInfo(GameEventState state) {
  auto [dialog, panel] = BuildDialog<UIGameEventInfo>("GameEvent" + EnumName(state), {.CloseButton = false});
  dialog._gameEventState = state;

  // Both won states get the celebration and the trophy, and the rest get a plain illustration.
  const bool isWon = state == GameEventState::Completed || state == GameEventState::FinishedAllCompleted;
  const Node band =
      isWon ? AddCelebration(panel, kBandHeight) : AddDialogIllustration(panel, Theme::kAccentBackdrop, kBandHeight);
  const Node frame = Theme::Card(band, "Frame", Theme::kSheetRadius).Size(400);
  dialog._loading = AddSpinner(frame, "Loading");
  dialog._icon = AddPicture(frame, "Icon", Theme::kCardRadius).Inset(16);
  dialog._icon->SetCropped(true);
  // The negative distances let the gem stick out past the frame's right and bottom edges.
  if (isWon) Theme::Gem(frame, "Trophy", Theme::kGemGold, "trophy-fill").Right(-56).Bottom(-40);

  const InfoTexts texts = TextsOf(state);
  const Node words = AddColumn(panel, "Words", {.Spacing = 16, .Padding = {0, 8}});
  const Widget<Text> title = AddDialogTitle(words);
  // For Started the title has no key and stays unlocalized here, because ShowGameEventInfoWindow
  // formats it with the event's name.
  dialog._title = texts.Title ? Localized(title, texts.Title) : title;
  Localized(AddDialogText(words), texts.Text);
  dialog._okButton = Localized(Theme::PrimaryButton(panel, "Ok"), texts.Button);
  return dialog;
}

}  // namespace Kavento::Faceton
