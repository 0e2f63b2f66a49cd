#include "engine/core/curve.h"

#include <algorithm>
#include <glm/gtx/easing.hpp>

namespace Kavento {

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InQuad:     return glm::quadraticEaseIn(t);
    case Ease::OutQuad:    return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:  return glm::quadraticEaseInOut(t);
    case Ease::InCubic:    return glm::cubicEaseIn(t);
    case Ease::OutCubic:   return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart:    return glm::quarticEaseIn(t);
    case Ease::OutQuart:   return glm::quarticEaseOut(t);
    case Ease::InSine:     return glm::sineEaseIn(t);
    case Ease::OutSine:    return glm::sineEaseOut(t);
    case Ease::InOutSine:  return glm::sineEaseInOut(t);
    case Ease::InCirc:     return glm::circularEaseIn(t);
    case Ease::OutCirc:    return glm::circularEaseOut(t);
    case Ease::OutExpo:    return glm::exponentialEaseOut(t);
    case Ease::InBack:     return glm::backEaseIn(t);
    case Ease::OutBack:    return glm::backEaseOut(t);
    case Ease::OutBounce:  return glm::bounceEaseOut(t);
  }
  // clang-format on
  return t;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = (endValue - startValue) / (endTime - startTime);
  return Curve(std::vector<Key>{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_isEase) return Kavento::Evaluate(_ease, time);
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace Kavento
