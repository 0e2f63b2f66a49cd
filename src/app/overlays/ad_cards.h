#pragma once

#include "engine/ui/widget.h"

namespace Kavento {
class AdStage;
class Button;
class Slider;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The ads of the desktop are playing tips. Any number names one: they repeat after this many.
inline constexpr int kTipCount = 5;

/// A full-screen tip that follows the `AdStage`: it counts down, and offers the ways out as they open.
class UIAdCard : public Component {
 private:
  friend UIAdCard& BuildAdCard(Node layer, int tipNumber, bool isRewarded);

  void Awake() override;
  void Update() override;

  Injected<AdStage> _stage;
  Handle<Button> _close;
  Handle<Button> _continue;
  Handle<GameObject> _countdown;
  Handle<Slider> _ring;
  Handle<Text> _seconds;
};

/// The strip along the bottom edge, as high as the ad SDK says at any size of the window.
class UIAdStrip : public Component {
 private:
  void Awake() override { Update(); }
  void Update() override;
};

/// The number of the tip to show next, counting on from `tipsShown`. Advice that the player already follows is
/// passed over.
int NextTip(int& tipsShown);
UIAdCard& BuildAdCard(Node layer, int tipNumber, bool isRewarded);
UIAdStrip& BuildAdStrip(Node layer, int tipNumber);

}  // namespace Kavento::Faceton
