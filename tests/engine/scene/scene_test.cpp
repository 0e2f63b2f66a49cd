/*
 * Runs small scenes frame by frame and checks which hooks ran, in which order. Witness components,
 * the Hooked service and the scene callbacks all append to one global trace, so the order between
 * them can be compared as well. TakeTrace empties that list, so each expectation covers just what
 * ran since the take before it. The later tests measure the gaps between frames on the test clock
 * and check rectangle arithmetic.
 */
#include "support/runtime_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

class Witness : public Component {
 public:
  // Another witness to look for while a hook runs; it shows whether handles still resolve in the
  // middle of a teardown.
  Handle<Witness> Other;
  bool Throws = false;

 private:
  void Note(const char* hook) {
    // Noted before the throw below, so a hook that throws still leaves its line. The " sees " part
    // appears just while Other resolves.
    trace.push_back(fmt::format("{} {}{}", Owner().Name(), hook, Other ? " sees " + Other->Owner().Name() : ""));
    if (Throws) throw std::runtime_error(hook);
  }

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Also handed to Instantiate as a builder, which is why the parent is a plain second parameter.
Witness& BuildWitness(std::string name, GameObject* parent = nullptr) {
  return GameObject::Create(std::move(name), parent).AddComponent<Witness>();
}

struct Hooked : Service, IInitializable, IDisposable {
  void Initialize() override { trace.push_back("service start"); }
  void Dispose() override { trace.push_back("service end"); }
};

struct Survivor : Service {};

class SceneTest : public RuntimeTest {
 protected:
  /// The hooks that ran as the last test's runtime ended are no part of this one.
  SceneTest() { trace.clear(); }
};

TEST_F(SceneTest, AnInactiveCopySleepsUntilItsFirstActivation) {
  Witness& witness = BuildWitness("A");
  // Comes before the first frame, so not even awake has run when the trace is checked.
  witness.Owner().SetActive(false);
  Step();
  EXPECT_THAT(TakeTrace(), testing::IsEmpty());

  witness.Owner().SetActive(true);
  Step();
  // The second enabling brings enable and update again, but no second awake or start.
  witness.SetEnabled(false);
  Step();
  witness.SetEnabled(true);
  Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("A awake", "A enable", "A start", "A update", "A disable", "A enable", "A update"));
}

TEST_F(SceneTest, ATeardownRunsEveryHookBeforeAnyHandleGoesNull) {
  const Handle<Witness> parent = Instantiate(BuildWitness, "A", nullptr);
  const Handle<Witness> child = Instantiate(BuildWitness, "B", &parent->Owner());
  Step();
  child->Other = parent;
  // The child is doomed first, and the hooks then run in that order: B before A. They wait for
  // DestroyDoomed; had Destroy run them here, the TakeTrace below would have swallowed them.
  child->Owner().Destroy();
  parent->Owner().Destroy();
  TakeTrace();

  World::Current().DestroyDoomed();
  // The disable hooks of all doomed objects come before the first destroy hook, and B still
  // reaches A in its own destroy although A is already disabled.
  EXPECT_THAT(TakeTrace(), ElementsAre("B disable sees A", "A disable", "B destroy sees A", "A destroy"));
  EXPECT_FALSE(parent);
  EXPECT_THROW(child->SetEnabled(true), std::logic_error);
  EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  Witness& thrower = BuildWitness("A");
  thrower.Throws = true;
  BuildWitness("B");
  Step();
  // Each exception carries the name of its hook. All four arrive from a single frame, so a throw
  // in awake does not keep enable, start or update from running.
  EXPECT_THAT(TakeExceptions(), ElementsAre("awake", "enable", "start", "update"));
  EXPECT_EQ(TakeTrace().back(), "B update");
  // Keeps the hooks that run at the end of the test from throwing too.
  thrower.Throws = false;
}

TEST_F(SceneTest, TheOldSceneEndsWhollyObjectsFirstAndSurvivorsStay) {
  auto& scenes = Inject<SceneManager>();
  scenes.Register("Scene", [](Container& container) {
    container.Bind<Hooked>();
    container.Bind<Survivor>().Surviving().AtOnce();
    // Disabled while the scene is built, so this witness shows awake but no enable, start or
    // update, and later destroy without disable.
    BuildWitness("A").SetEnabled(false);
  });
  scenes.OnSceneUnloaded.Subscribe(Object::Process(), [] { trace.push_back("unloaded"); });
  scenes.OnSceneLoaded.Subscribe(Object::Process(), [] { trace.push_back("loaded"); });
  const Handle<GameObject> kept = GameObject::Create("Kept");
  kept->KeepAcrossScenes();
  scenes.Load("Scene");
  Step();
  const Handle<Hooked> first = Inject<Hooked>();
  const Handle<Survivor> survivor = Inject<Survivor>();
  TakeTrace();

  // Loads the same scene again, so the trace holds the end of the old one followed by the start of
  // the new one.
  scenes.Load("Scene");
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A destroy", "unloaded", "service end", "A awake", "service start", "loaded"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
  // Compares addresses: the instance is the same one, although the scene's function has bound
  // Survivor a second time.
  EXPECT_EQ(&Inject<Survivor>(), survivor.Get());
  EXPECT_THROW(scenes.Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, NoFramesRunInTheBackgroundAndTheAbsenceIsNotPlayedBack) {
  Inject<Application>().SetInBackground(true);
  RunFor(600, 10);
  EXPECT_EQ(Time::FrameCount(), 0);
  Inject<Application>().SetInBackground(false);
  Step();
  // Leaves room for the one frame after the return; time spent in the background is not added to
  // the game's.
  EXPECT_LT(Time::Now(), 0.34);
}

/// Asks for a redraw in each of its first frames, then sits still, and quits after the last; answers the gaps
/// between the frames.
std::vector<double> GapsBetweenFrames(Runtime& runtime, int animated, int still) {
  class Animator : public Component {
   public:
    int Animated = 0;
    int Frames = 0;
    std::vector<double> Starts;

   private:
    void Update() override {
      Starts.push_back(Clock::Current().Monotonic());
      // This frame's start is already in the list, so with Animated at 4 the frames 1 to 4 ask for
      // a redraw and the fifth does not.
      if (std::ssize(Starts) <= Animated) Runtime::RequestRedraw();
      if (std::ssize(Starts) == Frames) Inject<Application>().Quit();
    }
  };
  Animator& animator = GameObject::Create("Animator").AddComponent<Animator>();
  animator.Animated = animated;
  animator.Frames = animated + still;
  runtime.Run();
  std::vector<double> gaps;
  // Ten frames give nine gaps.
  for (size_t i = 1; i < animator.Starts.size(); ++i) gaps.push_back(animator.Starts[i] - animator.Starts[i - 1]);
  return gaps;
}

MATCHER_P(AreAll, seconds, "") {
  return std::ranges::all_of(arg, [&](double gap) { return std::abs(gap - seconds) < 1e-6; });
}

TEST_F(SceneTest, AStillScreenKeepsTheFullRateWithNoWayToWaitForEvents) {
  EXPECT_THAT(GapsBetweenFrames(*runtime, 2, 5), AreAll(kFrameTime));
}

TEST_F(SceneTest, AStillScreenWaitsForEventsAtAQuieterRateAndAnEventEndsTheWait) {
  std::vector<double> waits;
  runtime->SetEventWait([&](double seconds) {
    waits.push_back(seconds);
    // No real time passes here, so the wait itself has to move the clock.
    clock.Advance(waits.size() == 3 ? 0.001 : seconds);  // The player does something during the third wait.
  });
  const std::vector<double> gaps = GapsBetweenFrames(*runtime, 4, 6);
  ASSERT_EQ(gaps.size(), 9);
  EXPECT_THAT(std::span(gaps).first(4), AreAll(kFrameTime));
  // The third of these is the wait that was cut short after a millisecond; the ones after it are
  // back at full length.
  EXPECT_THAT(std::span(gaps).last(5),
              ElementsAre(testing::DoubleNear(1.0 / 15, 1e-6), testing::DoubleNear(1.0 / 15, 1e-6),
                          testing::DoubleNear(0.001, 1e-6), testing::DoubleNear(1.0 / 15, 1e-6),
                          testing::DoubleNear(1.0 / 15, 1e-6)));
  EXPECT_THAT(waits, AreAll(1.0 / 15));
}

TEST_F(SceneTest, AnchorsOffsetsAndSizeAreViewsOfOneRectangle) {
  RectTransform& parent = GameObject::Create("Parent").Transform();
  RectTransform& child = parent.Owner().CreateChild("Child").Transform();
  parent.SetPivot({0, 0});
  child.SetAnchors({0, 0}, {1, 0.5f});
  child.SetOffsets({10, 20}, {-30, 0});
  parent.SetSizeDelta({200, 100});
  // Across, 0 + 10 to 200 - 30; upwards, 0 + 20 to half of 100. The parent got its size after the
  // offsets were set, so the child has to follow it. The size delta is the upper offset minus the
  // lower: -30 - 10 and 0 - 20.
  EXPECT_EQ(child.WorldRect(), (Rect{{10, 20}, {170, 50}}));
  EXPECT_EQ(child.SizeDelta(), Vec2(-40, -20));

  parent.SetLocalScale({-1, 2});
  // Mirroring turns 10..170 into -170..-10, and the corners are still given lowest first.
  EXPECT_EQ(child.WorldRect(), (Rect{{-170, 40}, {-10, 100}}));
  child.SetPosition({-4, 8});
  // The world position divided by the parent's scale: -4 / -1 and 8 / 2.
  EXPECT_EQ(child.LocalPosition(), Vec2(4, 4));
}

}  // namespace
}  // namespace Kavento
