/*
 * Fills the track list, unlocks random tracks on UnlockMusicSignal and resumes the chosen one on
 * PlayViewerTweenSignal. The unlocked tracks live in the user data behind RuntimeGameConfig, while
 * the chosen key and the count of new tracks are static fields there; the rows and the button's
 * marks are refreshed from them. An unlock that shows the card holds the signal's callback until
 * the card closes.
 */
#include "coloring_ui/music/ui_music_menu.h"

#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/music/ui_music_item.h"
#include "engine/core/random.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "library_ui/dialogs/ui_scroll_snap_banner.h"
#include "services/analytics/analytics_manager.h"
#include "services/cloud/cloud_handler.h"
#include "shell/feedback/audio_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using Status = UIMusicItem::Status;

bool IsLocked(const UIMusicItem* item) { return item->CurrentStatus() == Status::Locked; }

}  // namespace

void UIMusicMenu::Initialize() {
  for (const auto& [key, model] : _runtimeGameConfig->Musics()->Items) {
    UIMusicItem& item = UIMusicItem::Build(_scrollRect->Content->Owner());
    // The list is empty only for the first track, which therefore gets no divider above it.
    item.SetItem(key, model, _musicItems.empty());
    _musicItems.emplace_back(item);
  }
  CheckNewUnlockedMusics();

  _list->OnOpenBanner.Subscribe(this, &UIMusicMenu::OnListOpened);
  _list->OnCloseBanner.Subscribe(this, &UIMusicMenu::OnListClosed);
  _unlockedOkButton->OnClick.Subscribe(this, &UIMusicMenu::OnOkClickUnlocked);
  _unlockedCard->OnCloseBanner.Subscribe(this, &UIMusicMenu::OnUnlockedPageClosed);
  _signalBus->Subscribe<UnlockMusicSignal>(this, &UIMusicMenu::OnUnlockMusic);
  _signalBus->Subscribe<PlayViewerTweenSignal>(this, &UIMusicMenu::ResumeChosenTrack);
}

void UIMusicMenu::Open() {
  if (!HasClose()) _list->OpenBanner();
}

bool UIMusicMenu::HasClose() const { return _list->IsOpen() || _unlockedCard->IsOpen(); }

void UIMusicMenu::OnListOpened() {
  // Opening the list counts as having seen the new tracks, so the badge goes at once.
  RuntimeGameConfig::NewUnlockedMusics = 0;
  CheckNewUnlockedMusics();
  _unlockHintText->Owner().SetActive(std::ranges::any_of(_musicItems, IsLocked));
  AnalyticsManager::LogMusicShown();
  _signalBus->Fire(OnWindowSignal{.Status = true});
}

void UIMusicMenu::OnListClosed() {
  // The choice can change while the list is open; the ring on the button catches up here.
  ShowWhetherChosen();
  _signalBus->Fire(OnWindowSignal{.Status = false});
}

void UIMusicMenu::CheckNewUnlockedMusics() {
  _unlockedCountText->SetText(std::to_string(RuntimeGameConfig::NewUnlockedMusics));
  _unlockedCountText->Owner().Parent()->SetActive(RuntimeGameConfig::NewUnlockedMusics > 0);
}

void UIMusicMenu::ShowWhetherChosen() {
  TweenFade(*_chosenRing, RuntimeGameConfig::MusicItemKey.empty() ? 0 : 1, Theme::kFadeTime);
}

void UIMusicMenu::ResumeChosenTrack(const PlayViewerTweenSignal& signal) {
  if (TutorialManager::Activate() || !signal.Full) return;
  const auto chosen = std::ranges::find(_musicItems, RuntimeGameConfig::MusicItemKey, &UIMusicItem::Key);
  // The key may be empty, unknown or of a locked track. Clearing it keeps the ring and the rows
  // from referring to a track that cannot play.
  if (chosen == _musicItems.end() || IsLocked(*chosen)) return RuntimeGameConfig::MusicItemKey.clear();
  (*chosen)->SetStatus(Status::Plaing);
  ShowWhetherChosen();
}

void UIMusicMenu::OnUnlockMusic(const UnlockMusicSignal& signal) {
  // The first track unlocked is the one the card announces, if a card is shown at all.
  const UIMusicItem* const unlocked = UnlockRandomTrack();
  if (!unlocked) {
    // With nothing left to unlock no card will open, so the callback has to run now or the caller
    // would wait for it in vain.
    if (signal.Callback) signal.Callback();
    return;
  }
  // Tops the collection up to the requested number. With 2 tracks unlocked and 5 required, the
  // call above makes 3 and this loop adds 2 more. It stops early when no locked track is left.
  while (std::ssize(_runtimeGameConfig->UnlockedMusics()) < signal.MustBeUnlocked) {
    if (!UnlockRandomTrack()) break;
  }
  SaveUnlockedTracks();
  // A top-up ends here, after saving, and shows neither card nor badge.
  if (signal.MustBeUnlocked > 0) return;

  // Stored before the card opens, because OnUnlockedPageClosed looks for it there.
  _unlockCallback = signal.Callback;
  OpenUnlockedPage(*unlocked);
  ++RuntimeGameConfig::NewUnlockedMusics;
  CheckNewUnlockedMusics();
}

UIMusicItem* UIMusicMenu::UnlockRandomTrack() {
  std::vector<UIMusicItem*> locked;
  std::ranges::copy_if(_musicItems, std::back_inserter(locked), IsLocked);
  if (locked.empty()) return nullptr;
  // Relies on an exclusive upper bound: with three locked tracks the index is 0, 1 or 2.
  UIMusicItem* const item = locked[Random::Range(0, static_cast<int>(locked.size()))];
  // The record comes before the status, since CheckStatus reads the record whenever the row
  // re-examines itself.
  _runtimeGameConfig->UnlockedMusics()[item->Key()] = DateTime::UtcNow();
  item->SetStatus(Status::Unlocked);
  return item;
}

void UIMusicMenu::SaveUnlockedTracks() {
  // Stamped before saving so that the saved data carries the new time.
  _runtimeGameConfig->UserData()->GreatModifyTimeStamp = DateTime::UtcNow().Ticks();
  _runtimeGameConfig->SaveUserData();
  if (CloudHandler::Instance) CloudHandler::Instance->Sync();
}

void UIMusicMenu::OpenUnlockedPage(const UIMusicItem& item) {
  if (_list->IsOpen()) _list->CloseBanner();
  _unlockedNameText->SetText(item.TrackName());
  _unlockedImage->SetTexture(item.GetImage());
  _unlockedCard->OpenBanner();
}

void UIMusicMenu::OnOkClickUnlocked() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  _unlockedCard->CloseBanner();
}

void UIMusicMenu::OnUnlockedPageClosed() {
  // The callback is taken out before it runs. It can then store a new one through another unlock,
  // and closing the card again does not repeat it.
  if (const Action<> callback = std::exchange(_unlockCallback, {})) callback();
}

}  // namespace Kavento::Faceton
