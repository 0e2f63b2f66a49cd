#pragma once

#include <vector>

namespace Kavento {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
};

/// Progress at time `t`, which is clamped to 0..1. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

/// A value over time: cubic pieces between keys, holding the end values beyond them. With no keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  /// The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  /// Follows an ease from (0, 0) to (1, 1).
  Curve(Ease ease) : _ease(ease), _isEase(true) {}

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
  Ease _ease = Ease::Linear;
  bool _isEase = false;
};

}  // namespace Kavento
