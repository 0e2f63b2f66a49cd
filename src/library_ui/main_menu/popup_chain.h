#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/injected.h"
#include "engine/scene/component.h"

namespace Kavento {
class KeyValueStore;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class RuntimeGameConfig;
class SceneLoader;
enum class GameEventState : int;

/// The popups that greet the player in the main menu, each when the one before it has closed: a revealed bonus picture,
/// the daily reward, the achievements' promotion, the game event's windows, the cloud save's offers and the toast.
class PopupChain : public Component {
 public:
  /// With `skipScreens` it only syncs with the cloud.
  void CheckShowPopups(bool skipScreens);
  /// Until the last popup of the greeting has closed.
  bool IsRunning() const { return _chain.IsRunning(); }
  /// Unlocks the picture that a link has revealed, if one has.
  void CheckBonusImage();

  /// Comes back to the game event's windows after a moment.
  void OnOpenLibraryPage();
  void OnGameEventFinished() { StartRoutine(CheckGameEventFinishScreen()); }

  /// A player's first minutes are not interrupted by the event.
  bool ShowsGameEvent = true;
  /// The window of an event that has started is about to show, and will lead to the event's page.
  Event<> OnAnnouncingGameEvent;

 private:
  void CheckSync();
  void OnStartGameEvent();

  bool WasShown(std::string_view window) const;
  void MarkShown(std::string_view window);
  bool IsStartDue() const;
  bool IsTutorialDue() const;
  bool IsFinishDue() const;

  Routine CoShowPopups();
  Routine CoForgetViewer();
  Routine CoDailyReward();
  Routine CheckShowAchievementsPromo();
  Routine CoRevisitGameEvent();
  /// These three end with the cloud's step.
  Routine CheckGameEventWindows();
  Routine CoAnnounceStart();
  Routine CheckGameEventFinishScreen();
  Routine CoEventWindow(GameEventState state, std::string_view window);

  Injected<KeyValueStore> _store;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SceneLoader> _sceneLoader;
  Injected<SignalBus> _signalBus;

  RoutineHandle _chain;
  RoutineHandle _revisit;
};

}  // namespace Kavento::Faceton
