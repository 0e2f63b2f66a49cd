/*
 * Loads the input as the services file and checks what the log and the settings say of it. A load
 * may log one error at most, and that error must name the file as damaged and come with default
 * settings. A load without an error is not checked further.
 */
#include "fuzz/fuzz_files.h"
#include "platform/desktop/local_settings.h"

using namespace Kavento;

namespace {

FuzzFolder folder;
std::optional<LoggedErrors> errors;

// AdFill and Notifications are on by default, while the lists and addresses compared here are
// empty.
bool HasDefaults(const ServicesFile& file) {
  return file.Services.ContentServers.empty() && file.Services.BiddingUrl.empty() && file.Local.Remote.empty() &&
         file.Local.AdFill && file.Local.Notifications && file.Services.Max.TestDevices.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  errors.emplace();
  return 0;
}

/// A file that does not read is named as damaged in one line, and every setting keeps its default.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Path& root = folder.Empty();
  const Path path = root / ServicesFile::kFileName;
  Files::Write(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const ServicesFile file = ServicesFile::Load(root);
  const std::vector<std::string> lines = errors->Take();
  if (lines.size() > 1) Fail("One file gave more than one error:", lines);
  if (lines.size() == 1 && (!lines[0].starts_with("The file " + path.string() + " is damaged: ") || !HasDefaults(file)))
    Fail("A file that does not read must be named, and leave the defaults:", lines);
  return 0;
}
