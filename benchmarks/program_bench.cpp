#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <thread>

#include "figure.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "process_usage.h"
#include "support/game/menu_steps.h"
#include "support/real/real_time.h"
#include "support/real/twin_test.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using namespace std::chrono_literals;

constexpr char kBareWindow[] = FACETON_BUILD_DIR "/faceton-bare-window";
constexpr int kLaunches = 5;
/// A library at rest may still slide its banners and tick its timers, but it should barely be seen to run.
constexpr double kRestingPercent = 3;

/// The seconds from starting a program until something holds, to the millisecond.
double SecondsUntil(const Action<>& start, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
  return FastestSeconds(1, [&] {
    start();
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The program does not start");
      std::this_thread::sleep_for(1ms);
    }
  });
}

/// What a window with a context and nothing else costs.
struct BareWindow {
  BareWindow() {
    std::optional<RealGame> bare;
    const TemporaryFolder home;
    StartSeconds = SecondsUntil([&] { bare.emplace(home.Root(), RealGame::Command{kBareWindow}); },
                                [&] { return bare->Process.Output().ends_with("ready\n"); });
    Megabytes = PeakMegabytes(bare->Process.Id());
  }

  double StartSeconds;
  double Megabytes;
};

/// The menu logs that the library shows in the step in which it stops blocking taps.
double SecondsToLibrary(const Path& home) {
  const Path journal = RealGame::JournalOf(home);
  Files::Delete(journal);
  std::optional<RealGame> game;
  const double seconds = SecondsUntil(
      [&] { game.emplace(home, RealGame::Command{RealGame::kProgram, "--size", "540x960"}); },
      [&] { return Files::Exists(journal) && Files::ReadText(journal).find("library_start") != std::string::npos; });
  return seconds - UIMainMenu::kPauseBeforeFadeIn - Theme::kFadeTime;
}

std::string Milliseconds(const std::vector<double>& seconds) {
  return fmt::format("{:.0f}", fmt::join(seconds | std::views::transform([](double s) { return s * 1000; }), " "));
}

/// A bare window starts before each start of the game, so that the reference has as many launches as each figure's
/// starts together, and a machine that gets busier slows both alike.
TEST(Start, ToALibraryThatTakesTaps) {
  const VirtualDesktop desktop;
  std::vector<double> bare;
  std::vector<double> first;
  std::vector<double> later;
  for (int launch = 0; launch < kLaunches; ++launch) {
    const TemporaryFolder home;
    bare.push_back(BareWindow().StartSeconds);
    first.push_back(SecondsToLibrary(home.Root()));
    bare.push_back(BareWindow().StartSeconds);
    later.push_back(SecondsToLibrary(home.Root()));
  }
  fmt::print("bare ms: {}\nfirst start ms: {}\nlater start ms: {}\n", Milliseconds(bare), Milliseconds(first),
             Milliseconds(later));
  const double reference = std::ranges::min(bare);
  ReportFigure("first_start_in_bare_windows", std::ranges::min(first) / reference, 4);
  ReportFigure("later_start_in_bare_windows", std::ranges::min(later) / reference, 4);
}

/// The real program in a real window.
class Program : public TwinTest {
 protected:
  /// With all of the program's threads, and so with the drawing where there is no graphics card.
  double PercentOfACore() {
    constexpr std::chrono::seconds kSettling{2};
    constexpr std::chrono::seconds kWatched{20};
    std::this_thread::sleep_for(kSettling);
    const double before = ProcessorSeconds(real->Process.Id());
    std::this_thread::sleep_for(kWatched);
    return 100 * (ProcessorSeconds(real->Process.Id()) - before) / kWatched.count();
  }
};

TEST_F(Program, RestingInTheLibrary) {
  Start();
  OpenPicture(Pictures::kFox);
  Fill(1);
  Click("TopBar/Back");
  WaitForMainMenu(*this);
  ClosePopups();
  ExpectAlike(Vec2(kPhone) / 2.0f);
  ReportFigure("resting_library_percent_of_a_core", PercentOfACore(), kRestingPercent);
}

TEST_F(Program, RestingInTheLibraryOfANewPlayer) {
  Start();
  WaitForMainMenu(*this);
  ClosePopups();
  // The first tile's hint has had its time.
  std::this_thread::sleep_for(std::chrono::seconds(15));
  ReportFigure("new_player_resting_library_percent_of_a_core", PercentOfACore(), kRestingPercent);
}

TEST_F(Program, ColoringTheLargestPicture) {
  SetRemote(GameEnums::RemoteConfigs::start_picture_order, Pictures::kPeacock);
  Start();
  OpenPicture(Pictures::kPeacock);
  Fill(10);
  const double peak = PeakMegabytes(real->Process.Id());
  const double bare = BareWindow().Megabytes;
  fmt::print("peak {:.0f} MB, bare {:.0f} MB\n", peak, bare);
  ReportFigure("largest_picture_megabytes_above_bare_window", peak - bare, 150);
}

}  // namespace
}  // namespace Kavento::Faceton
