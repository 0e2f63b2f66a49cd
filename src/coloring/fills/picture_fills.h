#pragma once

#include "coloring/fills/color_break_ads.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class AssetImage;
class LayerImageItem;
class LayerSymbolItem;
struct ActionLayerImageSignal;
struct UseSymbolSignal;

/// What a fill sets off: the reveal, the entry in the mask, the achievements, and the end of a colour or of the whole
/// picture. A component of the picture's object.
class PictureFills : public Component {
 public:
  explicit PictureFills(AssetImage& picture);

  /// Starts to hear fills. A finished picture that is only viewed never does.
  void Listen();
  bool IsRevealing() const { return _actionCount > 0; }
  /// Whether the last polygon was filled in this visit.
  bool IsComplete() const { return _isComplete; }

  /// Tells the progress bar the filled share, in which large polygons weigh more.
  void ShowProgress();
  /// Fills whatever is left at once, and finishes the picture.
  void FillEverything();

 private:
  void OnActionLayerImage(const ActionLayerImageSignal& signal);
  Routine CoReveal(LayerImageItem& item, Vec2 position, float delay);
  void RecordFill(const LayerImageItem& item, Vec2 position);

  void OnUseSymbol(const UseSymbolSignal& signal);
  void OnColorFinished(LayerSymbolItem& symbol, bool manual);
  void UpdateProgress();

  Injected<SignalBus> _signalBus;

  AssetImage& _picture;
  ColorBreakAds _ads;
  /// The reveals that have started and not ended.
  int _actionCount = 0;
  bool _isComplete = false;
};

}  // namespace Kavento::Faceton
