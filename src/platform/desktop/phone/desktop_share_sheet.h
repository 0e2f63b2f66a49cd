#pragma once

#include "engine/core/service.h"
#include "platform/share_sheet.h"

namespace Kavento {

/// Shares by saving the picture to the user's pictures folder and saying where, and offers to copy the text.
class DesktopShareSheet : public Service, public ShareSheet {
 public:
  void Share(ShareRequest request) override { StartRoutine(CoShare(std::move(request))); }

 private:
  Routine CoShare(ShareRequest request);
};

}  // namespace Kavento
