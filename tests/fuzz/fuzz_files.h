#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/files.h"

namespace Kavento {

/// The folder where a target's readers find their files. It is emptied before each input and deleted at the end.
/// Its files are not flushed to the platter, which would slow a run down a hundredfold and find nothing.
class FuzzFolder {
 public:
  FuzzFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "faceton-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    _root = pattern;
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  ~FuzzFolder() {
    Disk::Use(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }

  const Path& Empty() {
    Disk::Use(&_disk);
    Files::DeleteContents(_root);
    return _root;
  }
  const Path& Root() const { return _root; }
  Path operator/(const Path& relative) const { return _root / relative; }

 private:
  class UnflushedDisk : public Disk {
    int Flush(const Path&, int) override { return 0; }
  };

  UnflushedDisk _disk;
  Path _root;
};

/// Stops the run on a broken promise of the reader, with the input's own words.
[[noreturn]] inline void Fail(std::string_view what, const std::vector<std::string>& lines = {}) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  for (const std::string& line : lines) std::fprintf(stderr, "  %s\n", line.c_str());
  std::abort();
}

/// The errors that the log has taken since the last Take. A line that holds a control character, which a terminal
/// would take as a command, stops the run, whatever the input.
class LoggedErrors {
 public:
  LoggedErrors() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level >= Log::Level::Error) _lines.emplace_back(line);
    });
  }
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;
  ~LoggedErrors() { Log::SetSink({}); }

  std::vector<std::string> Take() {
    for (const std::string& line : _lines) {
      for (size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const bool isLayout = byte == '\n' || byte == '\t' || (byte == '\r' && line.substr(at + 1, 1) == "\n");
        if ((byte < ' ' || byte == 0x7f) && !isLayout) Fail("A logged line holds a control character:", _lines);
      }
    }
    return std::exchange(_lines, {});
  }

 private:
  std::vector<std::string> _lines;
};

}  // namespace Kavento
