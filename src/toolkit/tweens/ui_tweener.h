#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

struct UITweenOptions {
  /// The seconds of a whole run.
  float Time = 1;
  /// Progress by time; an Ease will do.
  Curve SpeedCurve = Ease::OutCubic;
  float Delay = 0;
  bool ReverseIgnoreDelay = false;
  bool Loop = false;
  bool StartOnAwake = false;
  /// Lets a position, rotation or size overshoot with its curve.
  bool Unclamped = false;
};

/// The timing of a tween, whatever it moves. Disabling it in mid-run shows the start value.
class UITweenerBase : public IUITweener {
 public:
  void Play(bool forward, Component* coroutineManager = nullptr, Action<> callback = {}) override;
  /// Runs to a time from 0 to 1, with the host and any pending callback of the last Play.
  void PlayTo(float time);
  void Stop(bool reset) override;
  void Reset() override;
  void OnTween(float time) override;
  void SetToFinishValue();

  bool Active() const override { return _active; }
  float PlayTime() const override { return _options.Time; }
  void SetPlayTime(float seconds) override { _options.Time = seconds; }
  float Delay() const override { return _options.Delay; }
  void SetDelay(float seconds) override { _options.Delay = seconds; }
  /// The time of the present state.
  float Value() const { return _currentTimeValue; }

 protected:
  explicit UITweenerBase(UITweenOptions options) : _options(std::move(options)) {}

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  virtual bool HasTarget() const = 0;
  /// The time that matches the target's present value.
  virtual float GetTimeValue() const = 0;
  virtual void OnTweenObj(float time) = 0;

  float Progress(float time) const { return _options.SpeedCurve.Evaluate(time); }
  float GeometricProgress(float time) const { return _options.Unclamped ? Progress(time) : Clamp01(Progress(time)); }

  /// Start and finish differ.
  bool _initialized = false;

 private:
  void StartTween(bool forward, float finishTime);
  Routine TweenCoroutine(bool forward, float finishTime);
  void Finish();

  UITweenOptions _options;
  float _currentTimeValue = 0;
  Handle<Component> _coroutineManager;
  Action<> _finishCallback;
  RoutineHandle _currentCoroutine;
  /// Counts runs, so that one which ends does not clear up after another that its callback started.
  int _run = 0;
  bool _active = false;
};

/// A tween of a value of type U on a component of type T, which starts from the value that it finds when it wakes.
template <class T, class U>
class UITweener : public UITweenerBase {
 public:
  UITweener(Handle<T> target, U finishValue, UITweenOptions options = {})
      : UITweenerBase(std::move(options)), _obj(std::move(target)), _finishValue(finishValue) {}

  void InitializeValues(bool force) override {
    if (!_obj || (_initialized && !force)) return;
    _startValue = GetCurrentValue();
    _initialized = !Equals(_startValue, _finishValue);
  }

  U GetFinishValue() const { return _finishValue; }

  /// Stops the run; the target's present value becomes the start.
  void SetFinishValue(U value) {
    Stop(false);
    _finishValue = value;
    InitializeValues(true);
  }

 protected:
  virtual U GetCurrentValue() const = 0;
  virtual float Distance(U a, U b) const = 0;
  virtual bool Equals(U a, U b) const { return Distance(a, b) < kTolerance; }

  bool HasTarget() const override { return _obj; }
  float GetTimeValue() const override {
    return 1 - Distance(GetCurrentValue(), _finishValue) / Distance(_startValue, _finishValue);
  }

  Handle<T> _obj;
  U _startValue{};
  U _finishValue;

 private:
  static constexpr float kTolerance = 0.001f;
};

}  // namespace Kavento::Faceton
