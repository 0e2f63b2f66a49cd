/*
 * Feeds argument lists to ParseCommandLine and checks which side of its result comes back: a
 * CommandLine when the game is to start, or an exit code when it is to stop. The tests also
 * capture the output, since a mistake must be explained in one line on stderr. Files and
 * certificates are made in temporary folders.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "support/program.h"

namespace Kavento::Faceton {
namespace {

// Puts the program's name in front, because the parser expects it as the first argument, as main
// receives it.
std::variant<CommandLine, int> Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "faceton");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

/// An authority of one's own, as a test server's.
struct Authority {
  // Makes a self-signed certificate and its key. The body runs after the members are set, so the
  // folder and both paths exist by then.
  Authority() {
    RunProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", Key,
                "-out", Certificate});
  }

  // Must stay the first member: members are initialized in the order of declaration, and both
  // paths are built from it.
  TemporaryFolder Folder;
  Path Certificate = Folder / "certificate.pem";
  Path Key = Folder / "key.pem";
};

TEST(CommandLineTest, ReadsEveryOption) {
  const Authority authority;
  // A repeated --server adds to the list in the order given, and the argument without an option
  // becomes the launch link. The certificate has to be a real one, as the file is checked during
  // parsing.
  const auto line =
      std::get<CommandLine>(Parse({"--size", "900x1200", "--server", "http://a", "--server", "https://b", "--trust",
                                   authority.Certificate.c_str(), "facetonart://picture?id=1"}));
  EXPECT_EQ(line.WindowSize, IVec2(900, 1200));
  EXPECT_THAT(line.Servers, testing::ElementsAre("http://a", "https://b"));
  EXPECT_EQ(line.TrustedAuthorities, authority.Certificate);
  EXPECT_EQ(line.LaunchLink, "facetonart://picture?id=1");
}

TEST(CommandLineTest, AMistakeGetsOneLineAndExitCodeTwo) {
  const std::vector<const char*> mistakes[] = {{"--colour"},
                                               {"--size"},
                                               {"--size", "900"},
                                               {"--size", "0x0"},
                                               {"--server", "file:///etc"},
                                               {"--trust", "/nowhere.pem"},
                                               {"--trust", FACETON_SOURCE_DIR "/README.md"},
                                               {"--trust", "/dev/null"},
                                               {"play"}};
  for (const auto& arguments : mistakes) {
    testing::internal::CaptureStderr();
    // The capture is taken back before the next round starts one, as googletest allows a single
    // capture of stderr at a time.
    const auto exit = Parse(arguments);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("faceton: [^\n]+\n"));
    EXPECT_THAT(exit, testing::VariantWith<int>(2)) << arguments.back();
  }
}

TEST(CommandLineTest, ATrustFileWithoutACertificateIsNamed) {
  const Authority authority;
  // A key is PEM too, but no authority.
  for (const Path& file : {Path(FACETON_SOURCE_DIR "/README.md"), authority.Key}) {
    testing::internal::CaptureStderr();
    const auto exit = Parse({"--trust", file.c_str()});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string() + " holds no certificate"));
    EXPECT_THAT(exit, testing::VariantWith<int>(2)) << file;
  }
}

TEST(CommandLineTest, ACloudFolderThatCannotKeepRecordsIsNamedAndTheGameStartsAllTheSame) {
  const TemporaryFolder folder;
  Files::Write(folder / "file", "");
  // A file in place of the folder and a path below a file both fail with "Not a directory". A
  // folder that does not exist yet is accepted as silently as one that does.
  const std::pair<Path, std::string> kFolders[] = {
      {folder / "file",
       fmt::format("faceton: --cloud-dir: Cannot keep records in {}: Not a directory, ", (folder / "file").string())},
      {folder / "file/below", fmt::format("faceton: --cloud-dir: Cannot keep records in {}: Not a directory, ",
                                          (folder / "file/below").string())},
      {folder / "to be made", ""},
      {folder.Root(), ""},
  };
  for (const auto& [cloud, said] : kFolders) {
    testing::internal::CaptureStderr();
    const auto line = Parse({"--cloud-dir", cloud.c_str()});
    const std::string output = testing::internal::GetCapturedStderr();
    // The complaint is a warning: the result is still a CommandLine, never an exit code.
    EXPECT_THAT(line, testing::VariantWith<CommandLine>(testing::_)) << cloud;
    if (said.empty()) {
      EXPECT_EQ(output, "") << cloud;
    } else {
      // The message has more text after the comma, so its start and its final line break are
      // checked and the rest is left open.
      EXPECT_THAT(output, testing::AllOf(testing::StartsWith(said), testing::EndsWith("\n"))) << cloud;
    }
  }
}

TEST(CommandLineTest, TellsItsVersion) {
  testing::internal::CaptureStdout();
  // The version ends the run as a success, with code 0 and its text on stdout rather than stderr.
  EXPECT_EQ(std::get<int>(Parse({"--version"})), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Faceton 4.5.0\n");
}

}  // namespace
}  // namespace Kavento::Faceton
