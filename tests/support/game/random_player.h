#pragma once

#include <fstream>
#include <map>
#include <random>

#include "support/game/game_test.h"

namespace Kavento::Faceton {

class LayerImageItem;

/// Does whatever a person or a phone might do to the launched game, in an order that its seed decides. It prefers the
/// controls that it has tried least and colours in spells, so that it gets deep. A test owns it.
class RandomPlayer {
 public:
  /// Every action is added to the file `trail` before it is taken, so that the file outlasts a crash.
  RandomPlayer(GameTest& game, uint64_t seed, const Path& trail);

  /// Before the launch: picks a language, a window, remote values, and how well the vendors' services answer.
  void ChooseCircumstances();
  /// Now and then, and at its end, it also does ReturnToLibrary(). It stops early when the game quits.
  void Play(int actions);
  /// With the back key alone. Throws PlayerError when that does not get there.
  void ReturnToLibrary();
  int ActionsTaken() const { return _actionsTaken; }

  /// Whether a logged exception is one that the test has asked for. Any other makes the player throw PlayerError.
  std::function<bool(const std::string&)> Expects = [](const std::string&) { return false; };

  /// The last actions in a trail, for the message of a failure.
  static std::string EndOfTrail(const Path& trail);

 private:
  struct Move {
    void (RandomPlayer::*Make)();
    int Weight;
    int WeightWhileColoring;
  };

  void Act();
  void CheckLog();
  void Note(std::string_view action);

  void TapControl();
  void TapTwoControls();
  void TapAnywhere();
  void TapPolygon();
  void SkipAhead();
  void HoldAndDrag();
  void Drag();
  void Pinch();
  void TurnWheel();
  void PressBack();
  void Idle();
  void Minimize();
  void SetClock();
  void Resize();
  void SwitchNetwork();
  void SwitchAdFill();
  void SwitchDevice();

  std::optional<Vec2> ChooseControl();
  const LayerImageItem* ChoosePolygon();
  void Tap(Vec2 point);
  void Stroke(Vec2 from, Vec2 to, double heldSeconds);
  void Post(InputEvent::Kind mouse, InputEvent::Kind finger, Vec2 point);
  void Pass(double seconds);
  void Frame();

  int Below(int bound) { return static_cast<int>(_random() % bound); }
  bool OneIn(int cases) { return Below(cases) == 0; }
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }
  Vec2 AnyPoint();
  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  GameTest& _game;
  std::mt19937_64 _random;
  std::ofstream _trail;
  std::map<std::string, int> _timesTapped;
  int _actionsTaken = 0;
  int _coloringActionsLeft = 0;
  bool _usesMouse = false;
};

/// A number from the environment, by which a journey is made to run for longer or with another seed.
int NumberFromEnvironment(const char* variable, int fallback);

}  // namespace Kavento::Faceton
