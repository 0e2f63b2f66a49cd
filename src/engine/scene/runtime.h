#pragma once

#include <array>
#include <functional>

#include "engine/core/application.h"
#include "engine/core/container.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace Kavento {

class Clock;

/// Where the engine's systems join a frame. Input and End run in the background too; End comes last.
enum class FramePhase { Input, FixedStep, Layout, Draw, End };

/// The frame loop and all that it drives. There is one at a time, owned by main() or by a test.
///
/// A frame is: input, posted actions, start hooks, fixed steps, update, routines, tweens, late update, layout, draw,
/// end-of-frame routines, destruction, a scene switch if one was asked for, and the End phase.
class Runtime : public Object {
 public:
  /// `clock` outlives the runtime; null is the machine's.
  explicit Runtime(Clock* clock = nullptr);
  /// The orderly quit: the quit hooks, then the scene, the surviving objects, and last the process's services.
  ~Runtime() override;

  static Runtime& Current();
  /// Adds a reset of class-wide state. Each runtime runs them all as it starts, so that every game, in a process of its
  /// own or after another, begins from the state of a new process. Registered as the program starts.
  static void AddFreshStart(Action<> reset);
  /// Says that something visible has changed. Harmless when there is no runtime.
  static void RequestRedraw();

  /// The process's container. It binds SignalBus, Application and SceneManager; the engine's systems, the platform and
  /// the game add theirs, which start with the next frame at the latest.
  Container& Services() { return *_services; }
  Event<>& On(FramePhase phase) { return _phases[static_cast<int>(phase)]; }

  /// Runs frames at the target frame rate until the application is asked to quit; fewer while nothing changes on
  /// screen, when there is a way to wait for the player's events.
  void Run();
  /// Waits at most that many seconds, and less when an event comes. Null goes back to waiting the full time.
  void SetEventWait(std::function<void(double seconds)> wait) { _awaitEvents = std::move(wait); }
  void RunFrame();

 private:
  void RunFixedSteps();

  std::array<Event<>, 5> _phases;
  Application _application;
  SignalBus _signalBus;
  World _world;
  std::unique_ptr<Container> _services;
  SceneManager _scenes;
  double _fixedTime = 0;
  std::function<void(double)> _awaitEvents;
};

}  // namespace Kavento
