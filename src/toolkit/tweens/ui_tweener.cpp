/*
 * Steps a time value between 0 and 1 and passes it to the concrete tween frame by frame. Play and
 * PlayTo stop the earlier run, read the time that matches the target's present state, and let
 * StartTween run the coroutine on the host. Finish then hands out the callback, and _run shows
 * whether a newer run has begun meanwhile.
 */
#include "toolkit/tweens/ui_tweener.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {
namespace {

constexpr float kShortestDelay = 0.001f;

}  // namespace

void UITweenerBase::Play(bool forward, Component* coroutineManager, Action<> callback) {
  Stop(false);
  _coroutineManager = coroutineManager;
  _finishCallback = std::move(callback);
  if (HasTarget()) _currentTimeValue = GetTimeValue();
  StartTween(forward, forward ? 1 : 0);
}

void UITweenerBase::PlayTo(float time) {
  Stop(false);
  if (HasTarget()) _currentTimeValue = GetTimeValue();
  StartTween(_currentTimeValue < time, time);
}

void UITweenerBase::Stop(bool reset) {
  InitializeValues(false);
  // The pending callback is kept: Play replaces it, while PlayTo still delivers it.
  _currentCoroutine.Stop();
  _active = false;
  if (reset) Reset();
}

void UITweenerBase::Reset() {
  InitializeValues(false);
  _currentTimeValue = 0;
  OnTween(0);
}

void UITweenerBase::OnTween(float time) {
  if (HasTarget() && _initialized) OnTweenObj(time);
}

void UITweenerBase::SetToFinishValue() {
  _currentTimeValue = 1;
  OnTween(1);
}

void UITweenerBase::Awake() {
  if (!HasTarget()) return SetEnabled(false);
  InitializeValues(true);
}

void UITweenerBase::Start() {
  if (_options.StartOnAwake) Play(true);
}

void UITweenerBase::OnDisable() {
  if (_active) Stop(true);
}

void UITweenerBase::StartTween(bool forward, float finishTime) {
  const int run = ++_run;
  Component* const host = _coroutineManager ? _coroutineManager.Get() : this;
  if (!host->Owner().ActiveInHierarchy()) return Finish();

  _active = true;
  const RoutineHandle routine = host->StartRoutine(TweenCoroutine(forward, finishTime));
  // If the run ended inside StartRoutine and its callback began another, storing this handle would
  // overwrite the newer one.
  if (run == _run) _currentCoroutine = routine;
}

Routine UITweenerBase::TweenCoroutine(bool forward, float finishTime) {
  // Equal start and finish values make GetTimeValue divide 0 by 0.
  if (std::isnan(_currentTimeValue)) _currentTimeValue = 0;
  const float delay = _options.Delay;
  if (delay > kShortestDelay && (forward || !_options.ReverseIgnoreDelay)) co_await Seconds(delay);

  for (;;) {
    const float length = _options.Time > 0 ? Time::Delta() / _options.Time : 1;
    const float step = forward ? length : -length;
    _currentTimeValue += step;
    OnTween(_currentTimeValue);
    // The test is strict and follows OnTween, so the last time shown lies past the finish: steps
    // of 0.25 from 0 to 1 end at 1.25.
    if (forward ? _currentTimeValue > finishTime : _currentTimeValue < finishTime) {
      // A looping run does not reach Finish, so it goes on until it is stopped.
      if (!_options.Loop) break;
      _currentTimeValue = (forward ? 0 : 1) + step;
      if (_options.Delay > kShortestDelay) co_await Seconds(delay);
    }
    co_await NextFrame();
  }
  Finish();
}

void UITweenerBase::Finish() {
  const int run = _run;
  // Emptied before the call, so that the callback can start a new Play with a callback of its own.
  if (const Action<> callback = std::exchange(_finishCallback, {})) callback();
  if (run == _run) _active = false;
}

}  // namespace Kavento::Faceton
