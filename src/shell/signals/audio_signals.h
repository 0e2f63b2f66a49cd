#pragma once

#include <memory>

// A music track started or stopped.

namespace Kavento {
struct AudioClip;
}

namespace Kavento::Faceton {

struct OnPlayAudioClipSignal {
  std::shared_ptr<const AudioClip> Clip;
};

struct OnStopAudioClipSignal {
  std::shared_ptr<const AudioClip> Clip;
};

}  // namespace Kavento::Faceton
