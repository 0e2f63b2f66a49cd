/*
 * Plays tweens and sequences as functions of time. Creating a Tween puts a TweenTrack in the
 * shared list `playing`, which holds it strongly, while the handle keeps a weak reference and
 * changes the track through Configure. Tweens::Advance moves the top-level tracks by the frame
 * time through Play and Seek, and Show then applies a curve value or seeks the steps of a sequence
 * at their local times. A track that joins a sequence leaves the list in the next Advance and
 * lives on in the sequence's steps. Ending is a mark; Advance removes the marked tracks.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Kavento {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Differs from 0, so that a first Seek to 0 is not taken for an unchanged position.
constexpr double kUnplayed = -1;
// Sums of frame times fall a hair short of round durations.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<TweenTrack>> playing;

// By value, as the callback may replace itself.
void Call(Action<> callback) {
  if (callback) callback();
}

}  // namespace

/// A tween or a sequence as a function of time.
struct TweenTrack {
  struct Step {
    double start;
    std::shared_ptr<TweenTrack> track;
  };

  bool IsActive() const { return !ended && owner.IsAlive() && (!sequence || sequence->IsActive()); }

  // An endless tween without a duration still has a finite length, as its loops would take no
  // time.
  double Length() const { return loops == Tween::kForever && duration > 0 ? kNever : delay + duration * LoopCount(); }
  int LoopCount() const { return std::max(loops, 1); }

  void Play(double seconds) {
    Seek(std::max(position, 0.0) + seconds);
    if (position >= Length()) ended = true;
  }

  void Seek(double time) {
    // Times past the end are cut to the length too, so a finished step that is sought again in
    // later frames finds its position unchanged and does not complete twice.
    if (time >= Length() - kTimeTolerance) time = Length();
    const double previous = std::exchange(position, time);
    if (previous == time || !IsActive() || (time < delay && previous < delay)) return;

    const double played = std::max(time - delay, 0.0);
    const bool complete = time >= Length();
    // At the end the division would give one loop too many: 3 loops of 2 seconds give 6 / 2 = 3,
    // while the last index is 2. A zero duration must not be divided by.
    const auto targetLoop = complete || duration <= 0 ? LoopCount() - 1 : static_cast<std::int64_t>(played / duration);
    // A long frame finishes each loop it passes, so that the callbacks of steps are not skipped.
    // From 0.9 to 2.3 with a duration of 1, loops 0 and 1 are finished and loop 2 is shown at 0.3.
    for (; loop < targetLoop && IsActive(); ++loop) FinishLoop();
    loop = targetLoop;
    Show(complete ? duration : played - static_cast<double>(loop) * duration);

    if (IsActive()) Call(onUpdate);
    if (complete && IsActive()) Finish();
  }

  void FinishLoop() {
    Show(duration);
    // A yoyo turns round at its end, so its steps keep their positions and are sought backward
    // from there.
    if (loopType != LoopType::Yoyo) RewindSteps();
  }

  void Finish() {
    // A step may be played again by its sequence.
    ended = !sequence;
    Call(onComplete);
  }

  void Show(double timeInLoop) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double time = backward ? duration - timeInLoop : timeInLoop;
    if (start) return ShowValue(duration > 0 ? static_cast<float>(time / duration) : 1);
    for (std::size_t index = 0; index < steps.size() && IsActive(); ++index) {
      // Copied, as a callback that the step runs may insert another step and move the elements.
      // Backward, the last step goes first, so of two steps on one property the earlier has the
      // last word.
      const Step step = steps[backward ? steps.size() - 1 - index : index];
      if (time + kTimeTolerance >= step.start) {
        step.track->Seek(std::max(time - step.start, 0.0));
      } else {
        step.track->Rewind();
      }
    }
  }

  void ShowValue(float time) {
    if (!IsActive()) return;
    // The start value is read at the first showing and kept through later loops and rewinds.
    if (!apply) apply = start(relative);
    // With Incremental, loop 2 at a curve value of 0.5 applies 2.5, so a move from 0 to 10 stands
    // at 25.
    apply(curve.Evaluate(time) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0));
  }

  void Rewind() {
    // A step that has not played has nothing to undo. Resetting the position lets the callbacks of
    // a played one run again.
    if (std::exchange(position, kUnplayed) == kUnplayed) return;
    loop = 0;
    if (apply) ShowValue(0);
    RewindSteps();
  }

  void RewindSteps() {
    // Last to first, so that where steps share a property, the value that the earliest one started
    // from remains.
    for (std::size_t index = steps.size(); index-- > 0;) steps[index].track->Rewind();
  }

  // Keeps the steps sorted by start, with equal starts in the order of insertion. The step's
  // delay, duration and loops are read here, so later changes to them do not lengthen the
  // sequence. An endless step counts as one loop. At 3 seconds, a step with a delay of 0.5 and two
  // loops of 1 second makes the sequence at least 5.5 long.
  void Insert(double time, const std::shared_ptr<TweenTrack>& step) {
    step->sequence = this;
    steps.insert(std::ranges::upper_bound(steps, time, {}, &Step::start), {time, step});
    duration = std::max(duration, time + step->delay + step->duration * step->LoopCount());
  }

  // Steps may outlive the sequence through other references, and their raw pointer to it would
  // then dangle.
  ~TweenTrack() {
    for (const Step& step : steps) {
      step.track->ended = true;
      step.track->sequence = nullptr;
    }
  }

  Life owner;
  double duration = 0;
  double delay = 0;
  Curve curve = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  Action<> onUpdate;
  Action<> onComplete;

  // Empty for delayed calls and sequences, which have no value of their own to apply.
  std::function<Action<float>(bool)> start;
  Action<float> apply;

  std::vector<Step> steps;
  double lastAppended = 0;
  TweenTrack* sequence = nullptr;

  // Seconds played, with the delay included.
  double position = kUnplayed;
  std::int64_t loop = 0;
  bool ended = false;
};

Tween::Tween(const Object& owner, float duration, Starter start) {
  const auto track = playing.emplace_back(std::make_shared<TweenTrack>());
  track->owner = owner.GetLife();
  // Written so that a NaN becomes 0 as well.
  track->duration = duration > 0 ? duration : 0;
  track->start = std::move(start);
  _track = track;
}

template <class Change>
Tween Tween::Configure(Change change) const {
  if (const auto track = _track.lock()) change(*track);
  return *this;
}

Tween Tween::DelayedCall(const Object* owner, float delay, Action<> callback) {
  return Tween(*owner, delay, nullptr).OnComplete(std::move(callback));
}

Tween Tween::SetEase(Curve curve) const {
  return Configure([&](TweenTrack& track) { track.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Configure([&](TweenTrack& track) { track.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Configure([&](TweenTrack& track) {
    track.loops = count;
    track.loopType = type;
  });
}

Tween Tween::SetRelative() const {
  return Configure([](TweenTrack& track) { track.relative = true; });
}

Tween Tween::SetUnscaled() const {
  return Configure([](TweenTrack& track) { track.unscaled = true; });
}

Tween Tween::OnUpdate(Action<> callback) const {
  return Configure([&](TweenTrack& track) { track.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action<> callback) const {
  return Configure([&](TweenTrack& track) { track.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto track = _track.lock();
  return track && track->IsActive();
}

void Tween::Kill() const {
  Configure([](TweenTrack& track) { track.ended = true; });
}

void Tween::Complete() const {
  Configure([](TweenTrack& track) {
    if (track.Length() != kNever) track.Seek(track.Length());
    // Finish leaves a step of a sequence unended, so it is marked here.
    track.ended = true;
  });
}

WaitUntil Tween::operator co_await() const {
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object* owner) : Tween(*owner, 0, nullptr) {}

// The current end becomes the start of the new step. After steps of 1 and 2 seconds, the second
// starts at 1, and a Join starts there too; the next Append starts at 3 or at the end of the
// joined step if that is later.
Sequence Sequence::Append(const Tween& step) const {
  Configure([](TweenTrack& track) { track.lastAppended = track.duration; });
  return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
  Configure([&](TweenTrack& track) {
    if (const auto joined = step._track.lock()) track.Insert(track.lastAppended, joined);
  });
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
  Configure([&](TweenTrack& track) {
    if (const auto inserted = step._track.lock()) track.Insert(time, inserted);
  });
  return *this;
}

// A pause has no step and just moves the end, so a Join after it starts together with the pause.
Sequence Sequence::AppendInterval(float seconds) const {
  Configure([&](TweenTrack& track) {
    track.lastAppended = track.duration;
    track.duration += std::max(seconds, 0.0f);
  });
  return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const { return Append(CallbackStep(std::move(callback))); }

Sequence Sequence::InsertCallback(float time, Action<> callback) const {
  return Insert(time, CallbackStep(std::move(callback)));
}

// As a step it ends with the sequence, so it needs no owner of its own.
Tween Sequence::CallbackStep(Action<> callback) const {
  // Without a live sequence to take it over, the delayed call would play by itself from the list.
  return IsActive() ? DelayedCall(Object::Process(), 0, std::move(callback)) : Tween();
}

void Tweens::Advance() {
  // Goes over a copy, as callbacks may start tweens; those first play in the next Advance.
  for (const auto& track : std::vector(playing)) {
    if (track->sequence || !track->IsActive()) continue;
    try {
      track->Play(track->unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
      // Ended, as it could otherwise throw again in every frame.
      track->ended = true;
      Log::Exception(std::current_exception());
    }
  }
  // What the ended tweens captured is released only once the list is whole again.
  const auto before = playing;
  std::erase_if(playing, [](const auto& track) { return track->sequence || !track->IsActive(); });
}

void Tweens::Kill(const Object* owner) {
  for (const auto& track : playing) {
    if (!track->sequence && track->owner == owner->GetLife()) track->ended = true;
  }
}

// The list is emptied before its tracks are destroyed, so code that their destruction runs finds
// it valid.
void Tweens::KillAll() { std::exchange(playing, {}); }

int Tweens::ActiveCount() {
  return std::ranges::count_if(playing, [](const auto& track) { return !track->sequence && track->IsActive(); });
}

}  // namespace Kavento
