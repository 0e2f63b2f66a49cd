#pragma once

#include <atomic>
#include <optional>
#include <variant>

#include "engine/core/routine.h"

namespace Kavento {

/// The pool of background threads.
namespace Workers {

void Enqueue(Action<> job);
/// Blocks until every job given so far is done.
void WaitIdle();

}  // namespace Workers

/// The way back from other threads, and the way to answer "on a later frame".
namespace MainThread {

/// Runs `action` early in the next frame, in posting order. Safe on any thread.
void Post(Action<> action);
void RunPosted();
void DropPosted();

}  // namespace MainThread

/// The outcome of work given to RunOnWorker. Dropping it does not cancel the work.
/// `co_await task` yields the result, or throws what the work threw.
template <class T>
class WorkerTask : public Wait {
 public:
  template <class Work>
    requires std::invocable<Work&>
  explicit WorkerTask(Work work) : _state(std::make_shared<State>()) {
    Workers::Enqueue([state = _state, work = std::make_shared<Work>(std::move(work))] { state->Run(*work); });
  }

  bool IsCompleted() const { return _state->completed; }

  /// Blocks until the work is done, then hands its result over (once) or throws what it threw.
  T Take() {
    _state->completed.wait(false);
    if (_state->exception) std::rethrow_exception(_state->exception);
    if constexpr (!std::is_void_v<T>) return std::move(*_state->result);
  }

  /// Never at once, so that a routine does not behave differently when its worker happens to be quick.
  bool IsOver() override { return std::exchange(_asked, true) && IsCompleted(); }
  T await_resume() { return Take(); }

 private:
  struct State {
    template <class Work>
    void Run(Work& work) {
      try {
        if constexpr (std::is_void_v<T>) {
          work();
        } else {
          result.emplace(work());
        }
      } catch (...) {
        exception = std::current_exception();
      }
      completed = true;
      completed.notify_all();
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
    std::exception_ptr exception;
    std::atomic<bool> completed = false;
  };

  std::shared_ptr<State> _state;
  bool _asked = false;
};

/// Runs `work` on a background thread. It captures and returns values only: no `this`, no handles, no game state.
template <class Work>
WorkerTask<std::invoke_result_t<Work&>> RunOnWorker(Work work) {
  return WorkerTask<std::invoke_result_t<Work&>>(std::move(work));
}

}  // namespace Kavento
