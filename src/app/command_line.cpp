/*
 * Turns the program's arguments into a CommandLine, or into an exit status when the program should
 * stop. The parser runs the checks on each value, and a failed one ends in a one-line message on
 * stderr. A poor cloud folder only brings a warning.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/application.h"
#include "engine/core/string_utils.h"
#include "engine/net/certificates.h"
#include "platform/desktop/sdk/record_folder.h"

namespace Kavento::Faceton {
namespace {

constexpr int kUsageError = 2;
constexpr int kMinSide = 200;
constexpr int kMaxSide = 8192;

IVec2 ParseSize(const std::string& text) {
  const auto sides = SplitViews(text, 'x');
  // Text that is no number becomes 0, which the range check below rejects.
  const IVec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
  // The count matters because "800" alone is both front and back, and "800x600x900" would lose its
  // middle. "1080x1920" passes.
  if (sides.size() != 2 || size != glm::clamp(size, kMinSide, kMaxSide)) {
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kMinSide, kMaxSide));
  }
  return size;
}

// For the parser, an empty string means valid and any other text is the error. The match is
// case-sensitive.
std::string CheckServer(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

/// Trusted, a file of no certificates would turn every https server away, the public ones too.
std::string CheckAuthorities(const std::string& file) {
  return HoldsCertificates(file) ? "" : fmt::format("{} holds no certificate in PEM form", file);
}

std::string CheckLink(const std::string& link) {
  return link.find("://") != std::string::npos ? "" : fmt::format("\"{}\" is neither an option nor a link", link);
}

/// The game starts all the same, as on a phone whose cloud is out of reach, and says so again in the window once the
/// cloud save is switched on.
void WarnOfCloudFolder(const std::string& folder) {
  if (folder.empty()) return;
  try {
    RecordFolder(std::filesystem::absolute(folder)).CheckUsable();
  } catch (const FileError& error) {
    fmt::print(stderr, "faceton: --cloud-dir: {}, so the cloud save keeps nothing there\n", error.what());
  }
}

}  // namespace

// An int in the result is the status to exit with; a CommandLine means that the game should start.
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  CLI::App app("Faceton, a colour-by-number game of polygon art.", "faceton");
  app.set_version_flag("--version", fmt::format("{} {}", Application::kProductName, Application::Version()));
  app.add_option_function<std::string>(
         "--size", [&line](const std::string& text) { line.WindowSize = ParseSize(text); },
         "The window's size; by default, a portrait that fits the display")
      ->type_name("WxH");
  // Each --server takes one value, so a link that follows it is not swallowed as another server.
  app.add_option("--server", line.Servers, "A content server; repeat it to name others to fall back on")
      ->type_name("URL")
      ->allow_extra_args(false)
      ->check(CheckServer);
  app.add_option("--trust", line.TrustedAuthorities,
                 "Trust the certificate authorities of this PEM file too, such as that of a test server")
      ->type_name("FILE")
      ->check(CLI::ExistingFile)
      ->check(CheckAuthorities);
  app.add_option("--cloud-dir", line.CloudFolder, "Where the cloud save keeps its records")->type_name("DIR");
  app.add_option("link", line.LaunchLink, "A link to open, such as one from a notification")
      ->type_name("LINK")
      ->check(CheckLink);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions. Success derives from ParseError, so it has
    // to be caught first.
    return app.exit(request);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "faceton: {} (see --help)\n", mistake.what());
    return kUsageError;
  }
  // Checked only after a successful parse, so --help or a mistyped option never touches the
  // folder.
  WarnOfCloudFolder(line.CloudFolder);
  return line;
}

}  // namespace Kavento::Faceton
