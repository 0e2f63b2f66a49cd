/*
 * Times a first run of the content program into an empty folder, then repeats it with the same
 * arguments and cache, and limits the fastest repeat to 5 percent of the first.
 */
#include <gtest/gtest.h>

#include "figure.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace Kavento {
namespace {

TEST(Content, ARunWithNothingChangedIsCheap) {
  const TemporaryFolder out;
  const auto run = [&] {
    RunProgram({FACETON_BUILD_DIR "/faceton-content", "--source", FACETON_SOURCE_DIR "/content", "--out", out.Root(),
                "--cache", out / "cache", "--today", "2026-06-18"});
  };
  const double full = FastestSeconds(1, run);
  ReportFigure("content_unchanged_percent_of_full_run", 100 * FastestSeconds(3, run) / full, 5);
}

}  // namespace
}  // namespace Kavento
