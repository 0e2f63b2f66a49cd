#pragma once

#include <vector>

#include "engine/core/injected.h"
#include "engine/core/service.h"
#include "engine/core/types.h"
#include "engine/scene/component.h"

namespace Kavento {
class Button;
class Graphic;
class RawImage;
class ScrollRect;
class SignalBus;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class RuntimeGameConfig;
class UIMusicItem;
class UIScrollSnapBanner;
struct PlayViewerTweenSignal;
struct UnlockMusicSignal;

/// The list of music tracks, and the card that announces a new one. It unlocks tracks as pictures are finished, and
/// starts the chosen one again in each picture. The colouring scene's container answers with it.
class UIMusicMenu : public Component, public IInitializable {
 public:
  /// The button that opens the list gets two marks: the count of new tracks, and a ring while one is chosen.
  static UIMusicMenu& Build(GameObject& button);

  void Initialize() override;

  /// Opens the list, unless a window of the menu is open.
  void Open();
  /// Whether the list or the card is open.
  bool HasClose() const;

 private:
  void AddMarksTo(GameObject& button);
  void BuildList();
  void BuildCard();

  void OnListOpened();
  void OnListClosed();
  void CheckNewUnlockedMusics();
  void ShowWhetherChosen();
  void ResumeChosenTrack(const PlayViewerTweenSignal& signal);

  void OnUnlockMusic(const UnlockMusicSignal& signal);
  /// Null when no track is locked.
  UIMusicItem* UnlockRandomTrack();
  void SaveUnlockedTracks();
  void OpenUnlockedPage(const UIMusicItem& item);
  void OnOkClickUnlocked();
  void OnUnlockedPageClosed();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

  Handle<UIScrollSnapBanner> _list;
  Handle<ScrollRect> _scrollRect;
  Handle<Text> _unlockHintText;
  std::vector<Handle<UIMusicItem>> _musicItems;

  Handle<UIScrollSnapBanner> _unlockedCard;
  Handle<RawImage> _unlockedImage;
  Handle<Text> _unlockedNameText;
  Handle<Button> _unlockedOkButton;
  /// Goes on with the finished picture once the card has gone.
  Action<> _unlockCallback;

  /// These two are on the button. The count's parent is its badge.
  Handle<Text> _unlockedCountText;
  Handle<Graphic> _chosenRing;
};

}  // namespace Kavento::Faceton
