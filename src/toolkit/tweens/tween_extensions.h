#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace Kavento {
class Text;
}

namespace Kavento::Faceton::TweenExtensions {

/// Slides the label's text down and out by `distance`, and the new text in from above. It rests at `resetYPosition`.
Sequence DOChangeTextVertical(Text& label, std::string text, float distance, float time, float resetYPosition);

}  // namespace Kavento::Faceton::TweenExtensions
