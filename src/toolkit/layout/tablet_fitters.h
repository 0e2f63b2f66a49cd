#pragma once

#include "engine/ui/image.h"

namespace Kavento::Faceton {

/// Gives a rectangle another height on a tablet, then removes itself.
class UIResizeForTablet : public Component {
 public:
  UIResizeForTablet(Handle<RectTransform> rectTransform, float sizeY)
      : _rectTransform(std::move(rectTransform)), _sizeY(sizeY) {}

 private:
  void Awake() override;

  Handle<RectTransform> _rectTransform;
  float _sizeY;
};

/// Shows more of a pattern on a tablet, so that it does not look enlarged.
class FixRawImagePatternForTable : public Component {
 public:
  explicit FixRawImagePatternForTable(Handle<RawImage> rawImage, float scaleFactor = 1.5f)
      : _rawImage(std::move(rawImage)), _scaleFactor(scaleFactor) {}

 private:
  void Start() override;

  Handle<RawImage> _rawImage;
  float _scaleFactor;
};

}  // namespace Kavento::Faceton
