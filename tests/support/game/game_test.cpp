#include "support/game/game_test.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

/// Far beyond the longest run that the tests play, even on a busy machine: a run still going then hangs.
constexpr std::chrono::minutes kLongestEarlierRun{5};
constexpr std::chrono::milliseconds kReapInterval{20};

/// Waits for the child's end, and kills it when it outlasts the limit. The answer is waitpid's status.
int EndOf(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestEarlierRun;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "The earlier run was still going after " << kLongestEarlierRun.count() << " minutes";
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return EXIT_FAILURE << 8;
    }
    std::this_thread::sleep_for(kReapInterval);
  }
  return status;
}

}  // namespace

GameTest::GameTest() : player(*this) { SetLanguage("en"); }

GameTest::~GameTest() { runtime.reset(); }

void GameTest::SetLanguage(const char* language) { setenv("LANGUAGE", language, 1); }

void GameTest::SetRemote(GameEnums::RemoteConfigs key, std::string value) {
  localSettings->Remote[EnumName(key)] = std::move(value);
}

void GameTest::SetWindowSize(IVec2 size) { Inject<Renderer>().GetWindow().Resize(size); }

void GameTest::Launch(const Path& assets) {
  folders->Assets = assets;
  StartGame(*runtime);
  // The watchdog measures real time, in which a busy machine stalls any test.
  config->SetRemoteConfigValue(GameEnums::RemoteConfigs::anr_catcher_enable, "0");
  // Most tests finish one picture, and are not about the track that it would unlock.
  config->SetRemoteConfigValue(GameEnums::RemoteConfigs::complete_images_for_unlock_music, "2");
}

void GameTest::LaunchToMainScene() {
  Launch();
  WaitForScene(GameEnums::Scenes::ProjectList);
}

void GameTest::WaitForScene(GameEnums::Scenes scene, double seconds) {
  player.WaitUntil("the scene " + EnumName(scene), [&] { return IsInScene(scene); }, seconds);
}

bool GameTest::IsInScene(GameEnums::Scenes scene) const {
  return Inject<SceneManager>().ActiveName() == config->Scenes.GetValueOrDefault(scene);
}

Path GameTest::ContentFolder() { return Path(FACETON_BUILD_DIR) / "test-content"; }

void GameTest::InEarlierRun(const Action<>& run) {
  if (TryEarlierRun(run) != RunEnd::Passed) throw PlayerError("The earlier run failed");
}

RunEnd GameTest::TryEarlierRun(const Action<>& run) {
  const TemporaryFolder exchange;
  const Path report = exchange / "report.json";
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // The run ends with the test, whatever ends that.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(EXIT_FAILURE);
    PlayAndExit(run, report);
  }
  const int status = EndOf(child);

  if (status == 0) {
    const Json outcome = Json::Parse(Files::ReadText(report));
    notes = outcome["notes"];
    clock.SetUtcNow(DateTime(outcome["time"].AsInteger()));
  }
  PrepareNextLaunch();
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return RunEnd::Killed;
  return status == 0 ? RunEnd::Passed : RunEnd::Failed;
}

void GameTest::ReplaceHome(const Path& copy) {
  std::filesystem::remove_all(home.Root());
  Files::CreateFolder(home.Root());
  if (!copy.empty()) CopyFolder(copy, home.Root());
  PrepareNextLaunch();
}

void GameTest::PrepareNextLaunch() {
  runtime.reset();
  runtime.emplace(&clock);
  InstallSystems();
  InstallPlatform();
  Player::Install(Services());
}

void GameTest::PlayAndExit(const Action<>& run, const Path& report) {
  try {
    run();
    runtime.reset();
    Files::Write(report, Json(Json::Object{{"notes", notes}, {"time", clock.UtcNow().Ticks()}}).Text());
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << "Exceptions were logged";
  std::fflush(nullptr);
  // Without destructors, which would delete the folders that the next run needs.
  _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace Kavento::Faceton
