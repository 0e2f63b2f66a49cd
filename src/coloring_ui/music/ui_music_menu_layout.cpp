/*
 * Builds the views of the music menu: the marks on the button that opens it, the track list dialog
 * and the card for a new track. Build creates the component first, because the three steps store
 * their handles in it and BuildList reads the injected config. The rows are not made here;
 * Initialize adds them to the scroll list and wires the events.
 */
#include "coloring_ui/music/ui_music_item.h"
#include "coloring_ui/music/ui_music_menu.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

// The list fires OnWindowSignal itself when it opens and closes, so the dialog must not send a
// signal of its own.
constexpr DialogOptions kWindow{.SendOpenCloseSignal = false};
/// Half a row more shows that a longer list scrolls.
constexpr float kMostRowsInView = 6.5f;
constexpr float kCoverSize = 280;
constexpr float kCoverRim = 12;

// Each row brings its gap, and the last gap is taken off. Three tracks give 3 * 184 - 16 = 536,
// and twenty are held at 6.5 rows, 1180. An empty list still gets the height of one row, 168.
float ListHeight(size_t trackCount) {
  const float rows = std::clamp(static_cast<float>(trackCount), 1.0f, kMostRowsInView);
  return rows * (UIMusicItem::kHeight + UIMusicItem::kSpacing) - UIMusicItem::kSpacing;
}

}  // namespace

UIMusicMenu& UIMusicMenu::Build(GameObject& button) {
  UIMusicMenu& menu = GameObject::Create("Music").AddComponent<UIMusicMenu>();
  menu.AddMarksTo(button);
  menu.BuildList();
  menu.BuildCard();
  return menu;
}

void UIMusicMenu::AddMarksTo(GameObject& button) {
  // Starts transparent but present; ShowWhetherChosen only fades its alpha.
  const Widget<Image> ring = AddShape(button, "Chosen", Theme::kAccent.WithAlpha(0), Image::kRound);
  ring->SetStroke(6);
  _chosenRing = ring;
  // The handle is to the text inside the badge, which is why CheckNewUnlockedMusics switches the
  // text's parent.
  _unlockedCountText = Theme::TextBadge(button, "NewTracks", Theme::kAlert).Top(-14).Right(-14).Hidden().Part<Text>();
}

void UIMusicMenu::BuildList() {
  auto [dialog, panel] = BuildDialog<UIScrollSnapBanner>("MusicList", kWindow);
  _list = dialog;
  Localized(AddDialogTitle(panel), "settings_musics");
  _scrollRect = Theme::ScrollList(panel, "Tracks", {.Spacing = UIMusicItem::kSpacing})
                    .Height(ListHeight(_runtimeGameConfig->Musics()->Items.size()));
  _unlockHintText = Localized(Theme::Label(panel, "Hint", Theme::kCaption.Center()), "music_unlock_hint");
}

void UIMusicMenu::BuildCard() {
  auto [dialog, panel] = BuildDialog<UIScrollSnapBanner>("NewTrack", kWindow);
  _unlockedCard = dialog;

  const Node illustration = AddDialogIllustration(panel, Theme::kAccentBackdrop);
  const Widget<ParticleGraphic> confetti = Theme::Confetti(illustration);
  confetti->Effect.Settings.Spread = 360;
  confetti->Effect.Settings.Speed = {400, 1100};
  confetti->Effect.Settings.Gravity = 160;
  // Confetti starts over on every opening, and the subscription is tied to the confetti itself.
  dialog.OnOpenBanner.Subscribe(&*confetti, [confetti] { confetti->Effect.Play(); });

  // The outer radius is the picture's radius plus the rim, so both corners share a centre and the
  // rim keeps an even width of 12. The picture inside measures 280 - 2 * 12 = 256.
  const Node cover = Theme::Card(illustration, "Cover", Theme::kCardRadius + kCoverRim).Size(kCoverSize);
  _unlockedImage = AddPicture(cover, "Image", Theme::kCardRadius).Inset(kCoverRim);
  Theme::IconBadge(cover, "Note", Theme::kPrimaryGradient, "music-note-beamed").Size(104).Bottom(-24).Right(-32);

  Localized(AddDialogTitle(panel), "open_new_music");
  _unlockedNameText = Theme::Label(panel, "Name", Theme::kSection.In(Theme::kOnAccentTint).Center());
  _unlockedOkButton = Localized(Theme::PrimaryButton(panel, "Ok"), LocalizationKey::ok);
}

}  // namespace Kavento::Faceton
