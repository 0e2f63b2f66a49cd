/*
 * Drives coroutines as runs, each a stack of frames of which the innermost is resumed. Starting a
 * routine lists its run and steps it at once; later, Resume steps the runs whose current wait
 * belongs to the given phase. Awaiting a routine pushes its frame onto the run, while awaiting a
 * Wait records it there to be polled. Stopping destroys the root frame and what it owns, but a run
 * in the middle of a step is only marked, and torn down when the step returns.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Kavento {
namespace {

// Sums of frame times fall a hair short of the round figures that waits ask for.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  static auto* const runs = new std::vector<std::shared_ptr<RoutineRun>>;
  return *runs;
}

}  // namespace

/// A started routine with the chain of routines that it is awaiting. Only the innermost is ever resumed.
struct RoutineRun {
  explicit RoutineRun(Routine routine) : root(std::move(routine)) { Push(root->_frame); }

  // The frame learns its run here, before it is first resumed, because both kinds of await_suspend
  // reach the run through it.
  void Push(Routine::Frame frame) {
    frame.promise()._run = this;
    chain.push_back(frame);
  }

  // One ended owner anywhere in the chain ends the whole run. Frames without an owner are told
  // apart by _endsWithOwner, since their default Life also reads as not alive.
  bool IsOrphaned() const {
    return std::ranges::any_of(chain, [](Routine::Frame frame) {
      return frame.promise()._endsWithOwner && !frame.promise()._owner.IsAlive();
    });
  }

  bool IsRunning() const { return !stopped && !IsOrphaned(); }

  void Step() {
    executing = true;
    // The first check keeps a wait's condition from being asked after its owner has ended. The
    // second is needed because the condition itself may stop the run or end the owner.
    try {
      while (IsRunning() && (!wait || wait->IsOver()) && IsRunning()) ResumeInnermost();
    } catch (...) {
      Log::Exception(std::current_exception());
      stopped = true;
    }
    executing = false;
    if (!IsRunning()) Stop();
  }

  void ResumeInnermost() {
    // Cleared before resuming, as the frame may destroy the old wait and set a new one. If it is
    // still null afterwards, the loop in Step goes straight on, into a newly awaited routine or
    // back into the awaiting one.
    wait = nullptr;
    const Routine::Frame frame = chain.back();
    frame.resume();
    if (!frame.done()) return;
    chain.pop_back();
    if (!chain.empty()) return;
    stopped = true;
    // Rethrows what the root routine threw, for Step to log. An inner routine's exception is
    // rethrown in its parent's frame instead.
    root->await_resume();
  }

  void Stop() {
    stopped = true;
    // A frame cannot be destroyed while it executes, so Step calls this again once it has
    // returned.
    if (executing || !root) return;
    chain.clear();
    wait = nullptr;
    // Moved out first, as the frames' destructors may stop this run again.
    const Routine ending = std::move(*root);
    root.reset();
  }

  std::optional<Routine> root;
  std::vector<Routine::Frame> chain;
  Wait* wait = nullptr;
  bool executing = false;
  bool stopped = false;
};

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

void Routine::await_suspend(Frame parent) { parent.promise()._run->Push(_frame); }

void Routine::await_resume() const {
  if (_frame.promise()._exception) std::rethrow_exception(_frame.promise()._exception);
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise()._run->wait = this; }

NextFrame::NextFrame() : _frame(Time::FrameCount()) {}

bool NextFrame::IsOver() { return Time::FrameCount() > _frame; }

Seconds::Seconds(double seconds) : _end(Time::Now() + seconds - kTimeTolerance) {}

// The frame check comes first, so even Seconds(0) waits for the next frame.
bool Seconds::IsOver() { return NextFrame::IsOver() && Time::Now() >= _end; }

RealSeconds::RealSeconds(double seconds) : _end(Time::Realtime() + seconds - kTimeTolerance) {}

bool RealSeconds::IsOver() { return NextFrame::IsOver() && Time::Realtime() >= _end; }

WaitUntil::WaitUntil(std::function<bool()> condition, double seconds)
    : _condition(std::move(condition)), _deadline(Time::Now() + seconds - kTimeTolerance) {}

bool WaitUntil::IsOver() {
  // Asked before the deadline is looked at, so a condition that comes true in the very frame of
  // the timeout still counts as held.
  _held = _condition();
  return _held || Time::Now() >= _deadline;
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

WaitUntil RoutineHandle::operator co_await() const {
  return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

RoutineHost& RoutineHost::Process() {
  static auto* const host = new RoutineHost;
  return *host;
}

RoutineHandle RoutineHost::Start(Routine routine) {
  // Sweeping only before the list would grow keeps thousands of starts in one frame linear.
  if (_started.size() == _started.capacity()) {
    std::erase_if(_started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  }
  const auto run = std::make_shared<RoutineRun>(std::move(routine));
  // Listed in both places before its first step, so that a StopAll made during that step reaches
  // it.
  Runs().push_back(run);
  _started.push_back(RoutineHandle(run));
  run->Step();
  return RoutineHandle(run);
}

void RoutineHost::StopAll() {
  for (const RoutineHandle& handle : std::exchange(_started, {})) handle.Stop();
}

void Routines::Resume(RoutinePhase phase) {
  // Ended runs are dropped here rather than in Stop, which can be called while the list is being
  // walked.
  std::erase_if(Runs(), [](const auto& run) { return !run->root; });
  // By index: routines start others, and those have had their first step.
  for (std::size_t index = 0, count = Runs().size(); index < count; ++index) {
    // A copied pointer, because a routine started during the step may reallocate the list.
    const auto run = Runs()[index];
    if (run->wait && !run->executing && run->wait->Phase() == phase) run->Step();
  }
}

void Routines::StopOrphans() {
  // Walks a copy, as destructors run by Stop may start routines and so change the list.
  for (const auto& run : std::vector(Runs())) {
    if (run->IsOrphaned()) run->Stop();
  }
}

void Routines::StopAll() {
  // Repeats until the list stays empty, since destructors may start new routines while the old
  // ones stop.
  while (!Runs().empty()) {
    for (const auto& run : std::exchange(Runs(), {})) run->Stop();
  }
}

int Routines::RunningCount() { return std::ranges::count_if(Runs(), &RoutineRun::IsRunning); }

}  // namespace Kavento
