/*
 * Logs awkward messages and compares what reaches standard error, and what reaches a custom sink,
 * with the escaped text expected.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

namespace Kavento {
namespace {

TEST(LogTest, ControlCharactersOfAQuotedFileReachNoTerminalWhileTheGamesOwnLayoutStays) {
  // A carriage return stays in front of a line feed but is escaped on its own, and bytes that are
  // not valid UTF-8 are escaped one by one. The explicit length 3 keeps the text after the NUL.
  const std::pair<std::string, std::string> kLines[] = {
      {"no change in \"\x1b]0;owned\a\x1b[31mred\"", R"(no change in "\x1b]0;owned\x07\x1b[31mred")"},
      {std::string("a\0b", 3), R"(a\x00b)"},
      {"over\rwritten", R"(over\x0dwritten)"},
      {"\x7f and \u009b31m and \xff\xc3", R"(\x7f and \xc2\x9b31m and \xff\xc3)"},
      {"Ünïcode ✓ 🎨 stays", "Ünïcode ✓ 🎨 stays"},
      {"path\r\nreason\n\tdetail", "path\r\nreason\n\tdetail"},
  };
  for (const auto& [message, written] : kLines) {
    testing::internal::CaptureStderr();
    Log::Error(message);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: " + written + "\n");

    std::string sunk;
    Log::SetSink([&](Log::Level, std::string_view line) { sunk = line; });
    Log::Info(message);
    // The sink refers to sunk, so it is removed before sunk goes out of scope.
    Log::SetSink({});
    EXPECT_EQ(sunk, written);
  }
}

}  // namespace
}  // namespace Kavento
