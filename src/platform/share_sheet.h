#pragma once

#include <filesystem>
#include <string>

namespace Kavento {

struct ShareRequest {
  std::string Text;
  std::string Subject;
  std::filesystem::path File;  ///< Empty to share the text alone.
};

/// The phone's share sheet. Each showing sends the game to the background and back once. Bound in the process
/// container.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void Share(ShareRequest request) = 0;
};

}  // namespace Kavento
