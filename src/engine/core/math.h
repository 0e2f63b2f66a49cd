#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Kavento {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Exact at both ends.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, within 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle; y points up, so `min` is the lower left corner.
struct Rect {
  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  /// The rectangle between two opposite corners, given in any order.
  static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }

  bool operator==(const Rect&) const = default;

  Vec2 min{0};
  Vec2 max{0};
};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
  /// Swaps left and right of the vertical line at `x`.
  static Affine MirrorAround(float x) { return {{-1, 0}, {0, 1}, {2 * x, 0}}; }

  Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  /// The bounds of the mapped rectangle.
  Rect Apply(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; its stand-in sends everything to the origin.
  Affine Inverse() const;

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
  }
  bool operator==(const Affine&) const = default;

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};
};

}  // namespace Kavento
