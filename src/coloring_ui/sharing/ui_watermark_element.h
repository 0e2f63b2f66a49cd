#pragma once

#include <memory>

#include "engine/core/injected.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace Kavento {
class RawImage;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

class GameConfig;

/// The mark that shared pictures carry: its preview on the finish screen, and its blending into a capture.
class UIWatermarkElement : public Component {
 public:
  /// `parent` is the picture's square on the screen.
  static UIWatermarkElement& Build(GameObject& parent);

  /// Blends `watermark` into the bottom right corner of `target`, halved more often the more it would cover.
  static void AddWatermark(Bitmap& target, Bitmap watermark);

  /// Loads the watermark and shows it. The game may have none.
  void Show();
  /// Does nothing without a watermark.
  void AddWatermark(Bitmap& target) const;

 private:
  Injected<GameConfig> _gameConfig;
  Handle<RawImage> _watermarkImage;
};

}  // namespace Kavento::Faceton
