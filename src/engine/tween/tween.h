#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Kavento {

struct TweenTrack;

enum class LoopType { Restart, Yoyo, Incremental };

/// Refers to a value that changes over time. It plays from the next tween step on, whether or not anyone keeps the
/// reference, and ends with its owner. Every operation on an empty or ended tween does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Moves a float, vector or colour to `end` from what `get` gives when the tween starts. Eases out-quad.
  template <class T, class Getter, class Setter>
  static Tween To(const Object* owner, Getter get, Setter set, T end, float duration) {
    return Tween(*owner, duration, [get, set, end](bool relative) -> Action<float> {
      const T from = get();
      const T to = relative ? from + end : end;
      return [set, from, to](float progress) { set(LerpUnclamped(from, to, progress)); };
    });
  }

  template <class T, class Setter>
  static Tween FromTo(const Object* owner, T start, T end, float duration, Setter set) {
    return To(owner, [start] { return start; }, std::move(set), end, duration);
  }

  static Tween DelayedCall(const Object* owner, float delay, Action<> callback);

  /// Takes an Ease too. A sequence is always linear.
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or kForever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// The end value is an offset from the start value.
  Tween SetRelative() const;
  /// Runs on unscaled time.
  Tween SetUnscaled() const;
  Tween OnUpdate(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  /// Stops where it is, without the completion callback.
  void Kill() const;
  /// Jumps to the end, with the callbacks on the way. An endless tween is killed.
  void Complete() const;

  /// Waits until it has completed or was killed.
  WaitUntil operator co_await() const;

 protected:
  /// Reads the start value and returns what applies a progress.
  using Starter = std::function<Action<float>(bool relative)>;

  Tween(const Object& owner, float duration, Starter start);

 private:
  friend class Sequence;

  template <class Change>
  Tween Configure(Change change) const;

  std::weak_ptr<TweenTrack> _track;
};

/// A tween made of tweens, pauses and callbacks. It takes over the tweens given to it, and each reads its start value
/// when its turn first comes. A step whose own owner has ended is skipped.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object* owner);

  Sequence Append(const Tween& step) const;
  /// Starts together with the step appended last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float time, const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;
  Sequence InsertCallback(float time, Action<> callback) const;

 private:
  Tween CallbackStep(Action<> callback) const;
};

/// What the frame loop does with all tweens.
namespace Tweens {

void Advance();
/// Kills the tweens that `owner` owns, apart from steps of other owners' sequences.
void Kill(const Object* owner);
void KillAll();
int ActiveCount();

}  // namespace Tweens
}  // namespace Kavento
