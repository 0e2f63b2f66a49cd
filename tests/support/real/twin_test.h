#pragma once

#include "support/game/easel.h"
#include "support/real/real_game.h"

namespace Kavento::Faceton {

/// Plays the real program beside a twin, which is the same game inside the test. The twin knows where things are and
/// how they must look; the real one is seen only through its window, and touched only by xdotool. Every step waits
/// until the window looks as the twin does, so none depends on the machine's speed.
class TwinTest : public GameTest {
 public:
  TwinTest();

  /// Starts both, with no ads and the twin's remote values, and closes the popups that greet the player.
  void Start(RealGame::Command command = {RealGame::kProgram});
  /// Starts the window's game alone, as Start does.
  void StartWindow(RealGame::Command command = {RealGame::kProgram});
  void ClosePopups();
  /// From the library. It also dismisses the hint that covers a new player's first picture.
  void OpenPicture(const std::string& key);
  /// Fills so many polygons of the selected colour, among those in view, and answers their indices.
  std::vector<int> Fill(size_t count);
  /// Before the twin starts: it gets a copy of what the real program saved, in place of its own saves.
  void AdoptRealSaves();

  void Click(const Target& target);
  /// Points are the twin's: pixels from the bottom left.
  void Click(Vec2 point);
  /// Clicks until the window changes around `watched`: for a point where something moves by itself, as a hand does.
  void Click(Vec2 point, Vec2 watched);
  /// Waits until the window shows around a point what the twin shows there.
  void ExpectAlike(Vec2 point);
  /// The same over the whole of what the twin shows of a target, such as a picture's tile, more strictly.
  void ExpectAlike(const Target& target);
  static IVec2 InWindow(Vec2 point);
  /// Whether a screenshot of the window is, as a whole, what the twin shows now.
  bool IsLikeTwin(const Bitmap& window);

  VirtualDesktop desktop;
  TemporaryFolder realHome;
  std::optional<RealGame> real;

 private:
  struct Look;

  Look TwinsLook();
  Look TwinsLook(Vec2 point);
  void AwaitLook(const Look& look);
  void Repeat(const Look& look, const Action<>& input);
  [[noreturn]] void GiveUp(const Look& look, std::string_view fault);
};

}  // namespace Kavento::Faceton
