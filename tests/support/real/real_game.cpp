/*
 * Runs the game with a home folder of the test's choosing and judges it by its window, its output
 * and its journal. The window is found once and then kept. The polls for it and its looks check
 * that the program still runs, so a crash throws at once, with what was printed, instead of using
 * up the patience.
 */
#include "support/real/real_game.h"

#include <gmock/gmock.h>

#include "engine/core/string_utils.h"
#include "engine/storage/files.h"
#include "support/real/real_time.h"

namespace Kavento::Faceton {
namespace {

// env takes its options first, then assignments, then the command. The XDG variables are unset
// because they would take precedence over HOME and lead the game out of the folder.
RealGame::Command AtHome(const Path& home, const RealGame::Command& command) {
  RealGame::Command line = {"env", "--chdir=/"};
  for (const char* name : {"SDL_VIDEODRIVER", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    line.push_back(fmt::format("--unset={}", name));
  }
  line.push_back("HOME=" + home.string());
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

}  // namespace

size_t RealGame::LibraryStartsIn(const Path& home) {
  const Path journal = JournalOf(home);
  if (!Files::Exists(journal)) return 0;
  const std::string text = Files::ReadText(journal);
  size_t count = 0;
  for (size_t at = text.find("library_start"); at != std::string::npos; at = text.find("library_start", at + 1))
    ++count;
  return count;
}

RealGame::RealGame(const Path& home, const Command& command) : Process(AtHome(home, command)) {}

const DesktopWindow& RealGame::Window() {
  Await("the game's window", [this] {
    // A window found earlier is returned even if the program has ended since.
    if (_window) return true;
    RequireRunning();
    if (const auto id = DesktopWindow::Find("Faceton")) _window.emplace(*id);
    return _window.has_value();
  });
  return *_window;
}

Bitmap RealGame::FirstLook() {
  const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
  std::optional<uint32_t> id;
  // There is no sleep between looks, and FindTopLevel spawns no process, so little time passes
  // between the mapping and the picture.
  while (!(id = DesktopWindow::FindTopLevel("Faceton"))) {
    RequireRunning();
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain for the game's window");
  }
  return _window.emplace(*id).Screenshot();
}

bool RealGame::Shows(std::chrono::seconds patience, const std::function<bool(const Bitmap&)>& accept) {
  // The first search for the window has its own patience, spent before the one given here starts
  // to count.
  const DesktopWindow& window = Window();
  return HappensWithin(patience, [&] {
    RequireRunning();
    return accept(window.Screenshot());
  });
}

int RealGame::AwaitExit() {
  Await("the game to end", [this] { return !Process.IsRunning(); });
  return Process.Wait();
}

void RealGame::ExpectOrderlyExit(std::string_view told) {
  EXPECT_EQ(AwaitExit(), EXIT_SUCCESS);
  std::string output = Process.Output();
  if (!told.empty()) {
    EXPECT_THAT(output, testing::HasSubstr(told));
    // Taken out before the search below, which could otherwise match words inside it.
    output = ReplaceAll(output, told, "");
  }
  // The watchdog reports a busy machine too.
  output = ReplaceAll(output, "exception: ANR", "ANR");
  EXPECT_THAT(output, testing::Not(testing::ContainsRegex("error: |exception: |faceton: |Sanitizer")));
}

void RealGame::RequireRunning() {
  if (Process.IsRunning()) return;
  throw std::runtime_error(fmt::format("The game ended with {}:\n{}", Process.Wait(), Process.Output()));
}

}  // namespace Kavento::Faceton
