#include "engine/scene/runtime.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/shared_library.h"
#include "engine/core/workers.h"
#include "engine/tween/tween.h"

namespace Kavento {
namespace {

constexpr int kBackgroundFrameRate = 10;
constexpr int kLoadingFrameRate = 1000;
/// While nothing on screen changes, frames only keep the timers going, and what the player does ends the wait. Each
/// such frame costs about as much as the event pump and the updates of every live component.
constexpr int kRestingFrameRate = 15;

Runtime* currentRuntime = nullptr;

std::vector<Action<>>& FreshStarts() {
  static std::vector<Action<>> resets;
  return resets;
}

int FrameRateOf(const Application& application, bool resting) {
  if (application.IsInBackground()) return kBackgroundFrameRate;
  if (application.IsLoading) return kLoadingFrameRate;
  const int target = std::max(application.TargetFrameRate, 1);
  return resting ? std::min(target, kRestingFrameRate) : target;
}

}  // namespace

Runtime::Runtime(Clock* clock) : _services(std::make_unique<Container>()), _scenes(*_services) {
  currentRuntime = this;
  Clock::SetCurrent(clock);
  Time::Restart();
  Random::Seed(Clock::Current().RandomSeed());
  Log::SetEnabled(true);
  for (const Action<>& reset : FreshStarts()) reset();

  _services->BindInstance(_application);
  _services->BindInstance(_signalBus);
  _services->BindInstance(_scenes);
  _application.OnPause.Subscribe(this, [this](bool paused) { _world.SendPause(paused); });
  _application.OnFocus.Subscribe(this, [this](bool focused) { _world.SendFocus(focused); });
}

Runtime::~Runtime() {
  _application.Quit();
  _world.SendQuit();
  _application.OnQuit.Raise();
  _scenes.Unload();
  _world.DestroyAll();

  // What is still under way may hold on to services, and their end hooks may start more.
  const auto endPendingWork = [] {
    Routines::StopAll();
    Tweens::KillAll();
    Workers::WaitIdle();
    MainThread::DropPosted();
  };
  endPendingWork();
  _services.reset();
  endPendingWork();

  Clock::SetCurrent(nullptr);
  currentRuntime = nullptr;
}

void Runtime::AddFreshStart(Action<> reset) { FreshStarts().push_back(std::move(reset)); }

Runtime& Runtime::Current() {
  if (!currentRuntime) ThrowAbsent("Runtime");
  return *currentRuntime;
}

void Runtime::RequestRedraw() {
  if (currentRuntime) currentRuntime->_world.RequestRedraw();
}

void Runtime::Run() {
  Clock& clock = Clock::Current();
  double due = clock.Monotonic();
  bool hasRested = false;
  while (!_application.IsQuitRequested()) {
    const uint64_t revision = _world.Revision();
    RunFrame();
    const bool resting = _world.Revision() == revision && _awaitEvents;
    const double now = clock.Monotonic();
    due = std::max(due + 1.0 / FrameRateOf(_application, resting), now);
    if (resting) {
      // The start is over. While the loader maps a library, every other thread that starts a thread or loads a library
      // waits, so those that nothing has needed yet are opened now, when the frames have nothing to do.
      if (!std::exchange(hasRested, true)) LazyLibrary::PreloadAll();
      _awaitEvents(due - now);
      due = std::min(due, clock.Monotonic());
    } else {
      clock.Sleep(due - now);
    }
  }
}

void Runtime::RunFrame() {
  if (_application.IsInBackground()) {
    On(FramePhase::Input).Raise();
    On(FramePhase::End).Raise();
    return;
  }
  Time::BeginFrame();
  _services->Start();
  On(FramePhase::Input).Raise();
  MainThread::RunPosted();
  _world.RunStartHooks();
  RunFixedSteps();

  _services->Tick();
  _scenes.Tick();
  _world.Update();
  Routines::Resume(RoutinePhase::Update);
  Tweens::Advance();
  _world.LateUpdate();

  // What was made or switched on during this frame is not drawn before its Start.
  _world.RunStartHooks();
  On(FramePhase::Layout).Raise();
  // Until the first scene has loaded there is nothing of the game to draw, and a window would show only its background.
  const bool isBeforeFirstScene = _scenes.ActiveName().empty() && _scenes.IsLoading();
  if (!isBeforeFirstScene) On(FramePhase::Draw).Raise();
  Routines::Resume(RoutinePhase::EndOfFrame);
  _world.DestroyDoomed();
  _scenes.SwitchIfRequested();
  On(FramePhase::End).Raise();
}

void Runtime::RunFixedSteps() {
  for (; _fixedTime + Time::kFixedDelta <= Time::Now(); _fixedTime += Time::kFixedDelta) {
    On(FramePhase::FixedStep).Raise();
    Routines::Resume(RoutinePhase::FixedStep);
  }
}

}  // namespace Kavento
