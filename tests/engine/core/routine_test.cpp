/*
 * Runs coroutines on components, services and the process-wide host and checks when each wait
 * ends, who may stop a routine and what becomes of exceptions and worker results. The routines
 * write to a trace owned by the fixture, often with the frame number, and the tests compare that
 * trace with the expected order. The last test concerns the worker threads themselves and how they
 * behave across a fork.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "engine/core/workers.h"
#include "support/runtime_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Actor : public Component {
 public:
  explicit Actor(Trace& trace) : _trace(trace) {}

  // Leaves a trace of how far it got and of when its frame was destroyed. The pointer held is
  // null, but a shared_ptr built with a deleter still runs it, so "released" is written however
  // the routine ends. The deleter goes through this, so the actor must still exist at that moment.
  Routine CoAct(Action<> midway = [] {}) {
    const std::shared_ptr<void> held(nullptr, [this](void*) { _trace.push_back("released"); });
    _trace.push_back("first");
    co_await NextFrame();
    midway();
    co_await WaitUntil([] { return true; });
    _trace.push_back("last");
  }

  // Goes through the kinds of wait one after another, each followed by a note of the frame in
  // which it ended. The bounded WaitUntil has a condition that never holds, so it resumes by its
  // time limit and yields false.
  Routine CoWaitEveryWay() {
    co_await CoNote("nested at once");
    co_await EndOfFrame();
    Note("end of frame");
    co_await FixedStep();
    Note("fixed step");
    co_await Seconds(0.5);
    Note("seconds");
    Note(co_await WaitUntil([] { return false; }, 0.5) ? "held" : "gave up");
    Note(co_await RunOnWorker([] { return std::string("worker"); }));
  }

  // The first throw is caught here and noted. The second has no handler, so it leaves the routine
  // and the last line is not reached.
  Routine CoCatch() {
    try {
      co_await CoThrow();
    } catch (const std::runtime_error& error) {
      _trace.push_back(error.what());
    }
    co_await CoThrow();
    _trace.push_back("unreachable");
  }

  Routine CoNote(std::string text) {
    Note(text);
    co_return;
  }

 private:
  Routine CoThrow() {
    co_await RunOnWorker([] { throw std::runtime_error("thrown"); });
  }

  // Stamps the text with the current frame, for example "seconds @32".
  void Note(const std::string& text) { _trace.push_back(fmt::format("{} @{}", text, Time::FrameCount())); }

  Trace& _trace;
};

class Saver : public Service {
 public:
  // Reads a member after the worker is done, so the service has to outlive the wait even if its
  // scene has been unloaded. The worker's lambda holds its own copy of the shared future.
  Routine CoSave(std::shared_future<void> gate, Trace* trace) {
    co_await RunOnWorker([gate] { gate.wait(); });
    trace->push_back(_word);
  }

 private:
  std::string _word = "saved by a service whose scene is gone";
};

class RoutineTest : public RuntimeTest {
 protected:
  // Members of this class are destroyed before those of its base, and ending routines still write
  // to trace. Tearing the runtime down here lets them do so while trace exists.
  ~RoutineTest() override { runtime.reset(); }

  Actor& NewActor() { return GameObject::Create("Actor").AddComponent<Actor>(trace); }

  Trace trace;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  Actor& actor = NewActor();
  const RoutineHandle routine = actor.StartRoutine(actor.CoWaitEveryWay());
  ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
  // Half a second takes 30 frames, so the notes go from frame 2 to 32 and, after the time limit,
  // to 62. The worker's result is picked up one frame later.
  EXPECT_THAT(trace, ElementsAre("nested at once @0", "end of frame @1", "fixed step @2", "seconds @32", "gave up @62",
                                 "worker @63"));
}

TEST_F(RoutineTest, OneThatEndsInItsFirstStepIsNotRunning) {
  Actor& actor = NewActor();
  const RoutineHandle routine = actor.StartRoutine(actor.CoNote("done"));
  EXPECT_FALSE(routine.IsRunning());
  // Stopping a routine that has already finished must do nothing.
  routine.Stop();
  EXPECT_THAT(trace, ElementsAre("done @0"));
}

TEST_F(RoutineTest, OneThatEndsItselfInAnyWayNeverGoesOn) {
  const Action<Actor&, RoutineHandle> ways[] = {
      [](Actor&, RoutineHandle self) { self.Stop(); },
      [](Actor& actor, RoutineHandle) { actor.StopAllRoutines(); },
      [](Actor& actor, RoutineHandle) { actor.Owner().SetActive(false); },
      [](Actor& actor, RoutineHandle) { actor.Owner().DestroyImmediate(); },
  };
  for (const auto& end : ways) {
    trace.clear();
    Actor& actor = NewActor();
    RoutineHandle routine;
    // The callback runs only after NextFrame, by which time routine has been assigned; called in
    // the first step, it would still see an empty handle. Each way ends the routine from inside
    // itself, so "last" must not appear even though the frames go on.
    routine = actor.StartRoutine(actor.CoAct([&] { end(actor, routine); }));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("first", "released"));
  }
}

TEST_F(RoutineTest, OnAnotherHostItEndsWithItsComponentAndReleasesWhileThatIsStillThere) {
  Actor& actor = NewActor();
  // The host is the process, yet the routine belongs to the actor whose member function it is, so
  // destroying that actor ends it.
  const RoutineHandle routine = RoutineHost::Process().Start(actor.CoAct());
  actor.Owner().DestroyImmediate();
  EXPECT_FALSE(routine.IsRunning());
  Step(3);
  EXPECT_THAT(trace, ElementsAre("first", "released"));
}

TEST_F(RoutineTest, AnExceptionClimbsToTheAwaitingRoutineAndIsLoggedAtTheTop) {
  Actor& actor = NewActor();
  actor.StartRoutine(actor.CoCatch());
  Step(5);
  EXPECT_THAT(trace, ElementsAre("thrown"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("thrown"));
}

TEST_F(RoutineTest, ASceneUnloadedUnderAWorkerEndsItsComponentsWhileItsServiceFinishes) {
  std::promise<void> gate;
  auto& scenes = Inject<SceneManager>();
  scenes.Register("Empty", [](Container&) {});
  scenes.Register("Busy", [&](Container& container) {
    container.Bind<Saver>();
    // A promise gives out its future only once, so this scene can be built only once per test.
    Inject<Saver>().StartRoutine(Inject<Saver>().CoSave(gate.get_future().share(), &trace));
    Actor& actor = NewActor();
    actor.StartRoutine(actor.CoAct([&] { scenes.Load("Empty"); }));
    actor.StartRoutine(actor.CoCatch());
  });
  scenes.Load("Busy");
  // Within these two frames Busy is loaded, its actor reaches the callback and Empty replaces it,
  // while the saver is still held at the gate.
  runtime->RunFrame();
  runtime->RunFrame();
  ASSERT_EQ(scenes.ActiveName(), "Empty");
  EXPECT_FALSE(Injected<Saver>());

  // Clearing the trace leaves only what happens after the unload. The actors' routines, one of
  // them with a worker's exception due, must add nothing, while the saver still writes its word.
  trace.clear();
  gate.set_value();
  Step(3);
  EXPECT_THAT(trace, ElementsAre("saved by a service whose scene is gone"));
  EXPECT_EQ(Routines::RunningCount(), 0);
}

Routine CoSleepAnHour() { co_await Seconds(3600); }

TEST_F(RoutineTest, AnHourPassesOnTheVirtualClock) {
  const RoutineHandle routine = RoutineHost::Process().Start(CoSleepAnHour());
  // At a quarter of a second per frame this stops one frame short of 3600 seconds, and the single
  // step after it completes the hour.
  RunFor(3599.75, 0.25);
  EXPECT_TRUE(routine.IsRunning());
  Step(1, 0.25);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 6, 18, 11, 24));
}

// A test that plays an earlier run of the game in a forked child relies on this.
TEST(WorkersTest, AForkWaitsForTheWorkUnderWayAndTheChildGetsWorkersOfItsOwn) {
  // The child gets a copy of memory as it is at the fork, and the parent's worker cannot change
  // that copy later. So done can be true in the child only if the fork waited for the work, which
  // is known to have started.
  std::atomic<bool> started = false;
  std::atomic<bool> done = false;
  Workers::Enqueue([&started, &done] {
    started = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    done = true;
  });
  while (!started) std::this_thread::yield();
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);  // A child whose workers hang ends rather than holding up the test.
    const bool answered = RunOnWorker([] { return 42; }).Take() == 42;
    Workers::WaitIdle();
    // Leaves at once, without running the parent's exit handlers or the rest of the test program
    // in the child.
    _exit(done && answered ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "status " << status;
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Kavento
