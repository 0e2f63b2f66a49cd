#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/real/virtual_desktop.h"

namespace Kavento::Faceton {

/// One run of the game's real program, for a user whose home folder is `home`.
class RealGame {
 public:
  using Command = std::vector<std::string>;

  static constexpr char kProgram[] = FACETON_BUILD_DIR "/faceton";

  static Path DataFolder(const Path& home) { return home / ".local/share/faceton"; }
  /// Its analytics, one event a line.
  static Path JournalOf(const Path& home) { return home / ".local/state/faceton/analytics.jsonl"; }
  /// How many times the journal says that the library began to take taps.
  static size_t LibraryStartsIn(const Path& home);

  explicit RealGame(const Path& home, const Command& command = {kProgram});

  /// Waits for it to open.
  const DesktopWindow& Window();
  /// Waits for its window to map, looking without pause so as to miss nothing, and answers what it showed first.
  Bitmap FirstLook();
  /// As HappensWithin, but throws when the program has ended.
  bool Shows(std::chrono::seconds patience, const std::function<bool(const Bitmap&)>& accept);

  /// Waits for the end, and answers the exit code.
  int AwaitExit();
  /// The program must end with 0, having reported nothing but `told`, which it must have said.
  void ExpectOrderlyExit(std::string_view told = {});

  RunningProgram Process;

 private:
  void RequireRunning();

  std::optional<DesktopWindow> _window;
};

}  // namespace Kavento::Faceton
