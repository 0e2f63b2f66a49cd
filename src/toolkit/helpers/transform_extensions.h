/*
 * Adjusts single coordinates of a RectTransform through setters that take whole vectors. The
 * inline functions read the current vector, replace one coordinate and write the result back, so
 * calls for the two axes can come in either order. The transform is the only state, and nothing is
 * kept between calls. SetPivot and FindPath go further: one keeps position and pivot in step, the
 * other walks through children.
 */
#pragma once

#include <string_view>

#include "engine/scene/rect_transform.h"

/// Each setter changes one coordinate of a transform and leaves the others.
namespace Kavento::Faceton::TransformExtensions {

inline void SetWidthDelta(RectTransform& rect, float x) { rect.SetSizeDelta({x, rect.SizeDelta().y}); }
inline void SetHeightDelta(RectTransform& rect, float y) { rect.SetSizeDelta({rect.SizeDelta().x, y}); }

inline void SetAnchorPositionX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
inline void SetAnchorPositionY(RectTransform& rect, float y) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}
inline void SetLocalPositionX(RectTransform& rect, float x) { rect.SetLocalPosition({x, rect.LocalPosition().y}); }
inline void SetLocalPositionY(RectTransform& rect, float y) { rect.SetLocalPosition({rect.LocalPosition().x, y}); }
inline void SetPositionX(RectTransform& rect, float x) { rect.SetPosition({x, rect.Position().y}); }
inline void SetPositionY(RectTransform& rect, float y) { rect.SetPosition({rect.Position().x, y}); }

inline void SetAnchorMinX(RectTransform& rect, float x) { rect.SetAnchorMin({x, rect.AnchorMin().y}); }
inline void SetAnchorMinY(RectTransform& rect, float y) { rect.SetAnchorMin({rect.AnchorMin().x, y}); }
inline void SetAnchorMaxX(RectTransform& rect, float x) { rect.SetAnchorMax({x, rect.AnchorMax().y}); }
inline void SetAnchorMaxY(RectTransform& rect, float y) { rect.SetAnchorMax({rect.AnchorMax().x, y}); }
inline void SetAnchorMinMaxX(RectTransform& rect, float x) {
  rect.SetAnchors({x, rect.AnchorMin().y}, {x, rect.AnchorMax().y});
}
inline void SetAnchorMinMaxY(RectTransform& rect, float y) {
  rect.SetAnchors({rect.AnchorMin().x, y}, {rect.AnchorMax().x, y});
}

/// Insets from the anchors.
inline void SetLeft(RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
// The maximum offset points outwards, so an inset is stored negated: 10 is written as -10.
inline void SetRight(RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
inline void SetTop(RectTransform& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
// The minimum offset already points inwards, so this inset keeps its sign.
inline void SetBottom(RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

/// Changes the pivot without moving the rectangle, which may be null.
void SetPivot(RectTransform* rect, Vec2 pivot);

/// Follows child names separated by slashes. Throws std::out_of_range, naming the one that is missing.
RectTransform& FindPath(RectTransform& transform, std::string_view path);

}  // namespace Kavento::Faceton::TransformExtensions
