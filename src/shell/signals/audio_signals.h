#pragma once

#include <memory>

// A music track started or stopped.

namespace Kavento {
class AudioClip;
}

namespace Kavento::Faceton {

struct OnPlayAudioClipSignal {
  std::shared_ptr<AudioClip> Clip;
};

struct OnStopAudioClipSignal {
  std::shared_ptr<AudioClip> Clip;
};

}  // namespace Kavento::Faceton
