#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"

namespace Kavento {

/// A sound or a piece of music, still encoded. AudioOutput makes it; whoever may play it shares it.
struct AudioClip {
  /// Its file's name: "Button.wav".
  std::string Name;
  /// In seconds.
  float Length = 0;
  Bytes Encoded;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Kavento
