#pragma once

#include "state/game_enums.h"
#include "support/platform_test.h"
#include "support/player.h"

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;

enum class RunEnd { Passed, Failed, Killed };

/// The whole game on a fresh installation, with the content as it is on the day that the virtual clock starts.
/// Nothing runs before Launch(), so a test can first set the language, the window, the remote values or a script.
class GameTest : public PlatformTest {
 public:
  static constexpr IVec2 kPhone{540, 960};
  static constexpr IVec2 kTablet{900, 1200};

  GameTest();
  ~GameTest() override;

  /// Such as "ar". It takes effect at the launch.
  void SetLanguage(const char* language);
  /// What the remote configuration will answer.
  void SetRemote(GameEnums::RemoteConfigs key, std::string value);
  void SetWindowSize(IVec2 size);
  /// Before the launch, for a long journey, most of which would otherwise go into decoding previews.
  void UseSmallPreviews() { SetRemote(GameEnums::RemoteConfigs::check_device_power, "0"); }

  /// Starts the game without running a frame.
  void Launch(const Path& assets = ContentFolder() / "assets");
  /// Starts the game and waits for the main menu's scene; the cover and the popups are still to come.
  void LaunchToMainScene();
  void WaitForScene(GameEnums::Scenes scene, double seconds = 30);
  bool IsInScene(GameEnums::Scenes scene) const;

  /// Holds "assets", which the game runs on, and "server", the tree that a content server would serve.
  static Path ContentFolder();

  /// Plays `run`, which launches the game, in a process of its own that then quits in order. What follows is the next
  /// launch on the same folders, at the time when that run ended. Call it before this process has run any frame;
  /// it resets scripts and remote values. The run cannot change this process's variables, apart from `notes`.
  void InEarlierRun(const Action<>& run);
  /// The same for a run that may fail or be killed, after which the clock and `notes` are as they were before it.
  RunEnd TryEarlierRun(const Action<>& run);
  /// Puts a copy of that folder, or nothing, in place of all of the game's files. For use between earlier runs.
  void ReplaceHome(const Path& copy = {});
  Json notes;

  Player player;
  Injected<GameConfig> config;
  Injected<RuntimeGameConfig> state;
  Injected<SignalBus> signals;

 private:
  void PrepareNextLaunch();
  [[noreturn]] void PlayAndExit(const Action<>& run, const Path& report);
};

}  // namespace Kavento::Faceton
