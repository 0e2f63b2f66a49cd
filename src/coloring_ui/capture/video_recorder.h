#pragma once

#include "engine/core/service.h"

namespace Kavento::Faceton {

/// Pictures are shared as photos, so all that this does is to delete, in the background, the videos that lie in the
/// data folder. The colouring scene has one.
class VideoRecorder : public Service, public IInitializable {
 public:
  void Initialize() override;
};

}  // namespace Kavento::Faceton
