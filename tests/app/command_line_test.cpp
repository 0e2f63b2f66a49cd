#include "app/command_line.h"

#include <gmock/gmock.h>

namespace Kavento::Faceton {
namespace {

std::variant<CommandLine, int> Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "faceton");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
  const auto line =
      std::get<CommandLine>(Parse({"--size", "900x1200", "--server", "http://a", "--server", "https://b", "--trust",
                                   FACETON_SOURCE_DIR "/README.md", "facetonart://picture?id=1"}));
  EXPECT_EQ(line.WindowSize, IVec2(900, 1200));
  EXPECT_THAT(line.Servers, testing::ElementsAre("http://a", "https://b"));
  EXPECT_EQ(line.TrustedAuthorities, FACETON_SOURCE_DIR "/README.md");
  EXPECT_EQ(line.LaunchLink, "facetonart://picture?id=1");
}

TEST(CommandLineTest, AMistakeGetsOneLineAndExitCodeTwo) {
  const std::vector<const char*> mistakes[] = {{"--colour"},
                                               {"--size"},
                                               {"--size", "900"},
                                               {"--size", "0x0"},
                                               {"--server", "file:///etc"},
                                               {"--trust", "/nowhere.pem"},
                                               {"play"}};
  for (const auto& arguments : mistakes) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::get<int>(Parse(arguments)), 2) << arguments.back();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("faceton: [^\n]+\n"));
  }
}

TEST(CommandLineTest, TellsItsVersion) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(std::get<int>(Parse({"--version"})), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Faceton 4.5.0\n");
}

}  // namespace
}  // namespace Kavento::Faceton
