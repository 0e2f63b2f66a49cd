/*
 * Lays out what the main menu's pages have in common: the root with its fade, the header, the
 * settings button and the empty state. LayOutTabPage stores the tab's id and the tween that the
 * page plays when it opens and closes. The settings button does not know the dialog and just fires
 * ShowSettingsMenu on the signal bus.
 */
#include "engine/core/signal_bus.h"
#include "library_ui/tabs/ui_main_tab_page.h"
#include "shell/feedback/audio_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

constexpr float kEmptyStateWidth = 940;
constexpr float kHaloSize = 340;

/// Opens the settings when its button is tapped.
class UISettingsButton : public Component {
 public:
  explicit UISettingsButton(Button& button) { button.OnClick.Subscribe(this, &UISettingsButton::OnClick); }

 private:
  void OnClick() {
    AudioManager::PlayOneShot(GameEnums::Sounds::Button);
    Inject<SignalBus>().Fire<ShowSettingsMenu>();
  }
};

}  // namespace

void LayOutTabPage(UIMainTabPage& page, GameEnums::MainMenuTabs tab) {
  // The root starts at alpha 0, so a page is unseen until Activate plays its tween towards 1.
  const Node root = Node(page).Mirrored().Faded(0);
  root.Owner().SetName(EnumName(tab) + "Page");
  page._tabId = tab;
  page._canvasTweener =
      root.Add<UICanvasAlphaTween>(root.Ensure<CanvasGroup>(), 1, UITweenOptions{.Time = Theme::kFadeTime});
}

Node AddPageHeader(Node page, const TextKey& title) {
  // The offset centres the row in the space above kPageHeaderBottom: a header 100 high would get
  // (164 - 100) / 2 = 32 above it and 32 below.
  const Node header = AddRow(page, "Header", {.Spacing = 20, .Padding = {Theme::kMargin, 0}})
                          .Height(Theme::kHeaderHeight)
                          .Top((kPageHeaderBottom - Theme::kHeaderHeight) / 2);
  Localized(Theme::Label(header, "Title", Theme::kTitle), title).Flex()->SetWrap(false);
  return header;
}

Node AddSettingsButton(Node header) {
  const Widget<Button> button = Theme::RoundButton(header, "SettingsButton", "gear");
  return button.Add<UISettingsButton>(*button);
}

Node AddEmptyState(Node parent, std::string name, std::string icon, const TextKey& title, const TextKey& hint) {
  // The width is fixed but the height follows the content, so the column grows when a caller adds
  // a button.
  const Node column = AddColumn(parent, std::move(name), {.Spacing = 20}).Width(kEmptyStateWidth).FitHeight();
  const Node halo = AddShape(column, "Halo", Theme::kAccentTint, Image::kRound).Size(kHaloSize);
  Theme::Gem(halo, "Gem", Theme::kGemViolet, std::move(icon)).Size(kHaloSize * 0.66f);
  AddSpacer(column).Height(8);
  Localized(Theme::Label(column, "Title", Theme::kSection.Center()), title);
  Localized(Theme::Label(column, "Hint", Theme::kBody.In(Theme::kSecondary).Center()), hint);
  // This sets an added button further from the hint: 20 of spacing, 8 here and 20 of spacing again
  // make 48.
  AddSpacer(column).Height(8);
  return column;
}

}  // namespace Kavento::Faceton
