/*
 * Checks the debugging aids: log gates, exception reports, stall reports, memory figures and the
 * on-screen monitor. The fixture binds a crash reporter that just records what it is given, before
 * a test's body runs, so Reports shows what was delivered and in which order. Log lines and
 * exceptions are read separately, through TakeLog and TakeExceptions.
 */
#include "engine/core/workers.h"
#include "engine/render/texture.h"
#include "platform/firebase.h"
#include "shell/debug/anr_catcher.h"
#include "shell/debug/d_debug.h"
#include "shell/debug/debug_manager.h"
#include "shell/debug/debug_memory_tool.h"
#include "shell/debug/memory_checker.h"
#include "support/platform_test.h"
#include "support/player.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

struct RecordingCrashlytics : Crashlytics {
  void LogException(const std::string& message) override { Reports.push_back(message); }
  void SetUserId(const std::string&) override {}

  std::vector<std::string> Reports;
};

class DebugTest : public PlatformTest {
 protected:
  DebugTest() { Services().BindInstance<Crashlytics>(crashlytics); }

  std::shared_ptr<RecordingCrashlytics> crashlytics = std::make_shared<RecordingCrashlytics>();
};

TEST_F(DebugTest, OnlyErrorsPassTheClosedGate) {
  DebugManager::Log("quiet");
  DebugManager::LogWarningFormat("quiet {}", 1);
  DebugManager::LogError("loud", &GameObject::Create("Tile"));
  // Until this is set, only the error gets through. Both "quiet" lines were dropped, not held
  // back, as the checks below show.
  DebugModeManager::EnableLoggingInRC = true;
  DebugManager::LogFormat("now {}", 2);

  EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("now 2"));
  EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("loud (Tile)"));
}

TEST_F(DebugTest, ReportsWaitForTheCrashReporterAndKeepTheirOrderAcrossThreads) {
  DebugManager::LogException(std::runtime_error("early"));
  // A null exception_ptr must leave no entry, neither among the exceptions nor in the later
  // reports.
  DebugManager::LogException(std::exception_ptr());
  EXPECT_THAT(TakeExceptions(), ElementsAre("early"));
  EXPECT_THAT(crashlytics->Reports, IsEmpty());

  DebugManager::SetInitializedAnalytics(true);
  RunOnWorker([] { DebugManager::LogCrashlytics(std::runtime_error("worker")); }).Take();
  // The one report here is "early", let through by the switch. The worker's waits for a later
  // moment, and "late" must still come after it.
  EXPECT_THAT(crashlytics->Reports, SizeIs(1));
  DebugManager::LogCrashlytics(std::runtime_error("late"));
  Step();
  EXPECT_THAT(crashlytics->Reports, ElementsAre(" early ", " worker ", " late "));
}

TEST_F(DebugTest, AStallIsReportedWithTheNameOfItsScene) {
  JavaListener listener;
  java->OnCall.Subscribe(&*runtime, [&](const auto& call) {
    if (call.Member == "setANRListener") listener = std::get<JavaListener>(call.Arguments.at(0));
  });
  AnrCatcher::Activate(true);
  Inject<SceneManager>().Register("Viewer", [](Container&) {});
  Inject<SceneManager>().Load("Viewer");
  Step();

  // A stalled main loop could not pass the report on, so it is expected right after the worker's
  // call, with no Step between.
  RunOnWorker([listener] { listener.OnCall("onAppNotResponding"); }).Take();
  EXPECT_THAT(crashlytics->Reports, ElementsAre("ANR Catched: Viewer"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("ANR Catched: Viewer"));
}

TEST_F(DebugTest, MemoryIsSummarisedByItsPeaks) {
  MemoryInfo sample{9, 9, 9};
  MemoryChecker checker(1, [&] { return sample; });
  MemoryInfo seen;
  EXPECT_TRUE(checker.Check(seen));
  // The refused check still counts its sample: {5, 1, 0} and {2, 3, 0} together peak at 5, 3 and
  // 0. The nines are gone because the first Check, which returned true, closed their period.
  sample = {5, 1, 0};
  EXPECT_FALSE(checker.Check(seen));

  sample = {2, 3, 0};
  RunFor(1.1);
  EXPECT_TRUE(checker.Check(seen));
  EXPECT_THAT(seen, FieldsAre(5, 3, 0));
}

TEST_F(DebugTest, TheMemoryMonitorComesAndGoesWithItsSwitch) {
  Player player(*this);
  // Stored before the tool is created, since nothing later in the test turns the monitor on.
  store->SetInt(DebugMemoryTool::kStateKey, 1);
  CreatePersistent<DebugMemoryTool>();
  player.WaitFor(Target::Containing("Heap - "));
  player.Screenshot("memory-monitor");

  player.Tap(Target::WithText("Allocate texture"));
  EXPECT_EQ(Texture::LiveCount(), 1);
  player.Tap(Target::WithText("Unload"));
  EXPECT_EQ(Texture::LiveCount(), 0);

  DebugMemoryTool::OnEnableMemoryToolChanged(false);
  EXPECT_FALSE(player.Sees("MemoryTool"));
}

TEST_F(DebugTest, TheLevelledLogCutsLongLines) {
  DDebug::LogLevelType = DDebug::LogLevel::Warning;
  DDebug::Log("filtered");
  // One character over LOG_SIZE, so the line is split in two and the second part holds just "b".
  DDebug::LogWarning(std::string(DDebug::LOG_SIZE, 'a') + "b");
  EXPECT_THAT(TakeLog(Log::Level::Info), IsEmpty());
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(StartsWith("[Faceton]  1/2 aaa"), "[Faceton]  2/2 b"));
}

}  // namespace

}  // namespace Kavento::Faceton
