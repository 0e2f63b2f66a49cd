#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace Kavento {

class Service;
class Wait;
struct RoutineRun;

/// A frame-stepped coroutine. It does nothing until a host starts it or another routine awaits it.
///
/// A routine that is a member of an Object is never resumed after that object has ended, and neither are the routines
/// awaiting it; one that is a member of a Service keeps the service alive instead. An exception passes to the
/// awaiting routine, and is logged when there is none. Take parameters by value; no capturing lambda is a routine.
class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    promise_type() = default;

    template <class Self, class... Args>
      requires std::derived_from<Self, Object>
    explicit promise_type(Self& self, Args&...) : _owner(self.GetLife()), _endsWithOwner(true) {
      if constexpr (std::derived_from<Self, Service>) {
        _service = self.weak_from_this().lock();
        _endsWithOwner = !_service;
      }
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _exception = std::current_exception(); }

   private:
    friend class Routine;
    friend class Wait;
    friend struct RoutineRun;

    Life _owner;
    bool _endsWithOwner = false;
    std::shared_ptr<const void> _service;
    std::exception_ptr _exception;
    RoutineRun* _run = nullptr;
  };

  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(Frame parent);
  void await_resume() const;

 private:
  friend struct RoutineRun;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// The places in a frame where routines are resumed.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

/// Something that a routine can co_await. It is asked once when awaited, then at every turn of its phase.
class Wait {
 public:
  virtual ~Wait() = default;

  virtual bool IsOver() = 0;
  virtual RoutinePhase Phase() const { return RoutinePhase::Update; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

class NextFrame : public Wait {
 public:
  NextFrame();
  bool IsOver() override;

 private:
  std::int64_t _frame;
};

/// Waits for scaled game time to pass, and for one frame at least.
class Seconds : public NextFrame {
 public:
  explicit Seconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

/// Waits for real time to pass, and for one frame at least.
class RealSeconds : public NextFrame {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

template <RoutinePhase kPhase>
class NextTurn : public Wait {
 public:
  bool IsOver() override { return std::exchange(_asked, true); }
  RoutinePhase Phase() const override { return kPhase; }

 private:
  bool _asked = false;
};

/// Waits until the frame has been drawn.
using EndOfFrame = NextTurn<RoutinePhase::EndOfFrame>;
using FixedStep = NextTurn<RoutinePhase::FixedStep>;

/// Goes on at once when the condition holds, else in the first frame in which it does.
class WaitUntil : public Wait {
 public:
  explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
  /// Gives up after `seconds` of scaled time; `co_await` then yields false.
  WaitUntil(std::function<bool()> condition, double seconds);

  bool IsOver() override;
  bool await_resume() const { return _held; }

 private:
  std::function<bool()> _condition;
  double _deadline = std::numeric_limits<double>::infinity();
  bool _held = false;
};

/// Refers to a started routine without owning it. Awaiting it waits until that routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  /// Safe on a finished routine, and from inside the routine, which then ends at its next co_await.
  void Stop() const;

  WaitUntil operator co_await() const;

 private:
  friend class RoutineHost;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  std::weak_ptr<RoutineRun> _run;
};

/// Starts routines and stops them together, at the latest when it is destroyed.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  /// The host for static code. Its routines stop when the runtime ends.
  static RoutineHost& Process();

  /// Runs the routine's first step before returning.
  RoutineHandle Start(Routine routine);
  void StopAll();

 private:
  std::vector<RoutineHandle> _started;
};

/// What the frame loop does with all routines.
namespace Routines {

void Resume(RoutinePhase phase);
/// Stops the routines of ended objects, so that their destructors run before those objects are freed.
void StopOrphans();
void StopAll();
int RunningCount();

}  // namespace Routines
}  // namespace Kavento
