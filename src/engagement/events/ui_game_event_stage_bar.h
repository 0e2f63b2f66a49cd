#pragma once

#include <vector>

#include "engine/core/injected.h"
#include "engine/ui/builder.h"

namespace Kavento {
class Slider;
}

namespace Kavento::Faceton {

class GameEventsManager;
class UIGameEventBox;

/// What the event's two progress displays share: a card with the bar of one stage, a box on it for each level and the
/// count of pictures; or, once all are coloured, congratulations.
class UIGameEventStageBar : public Component {
 public:
  static constexpr float kHeight = 208;

 protected:
  /// Shows the present state of a running event, and leaves that of a finished one alone.
  void ShowCurrent();
  /// Shows a stage as it is with that many of the event's pictures completed.
  void ShowStage(int stage, int completedCount, float progress);
  void ShowCount(int stage, int completedCount);
  /// Puts a box where it belongs on the bar.
  void PlaceBox(int index);
  void ShowEventLook();

  Injected<GameEventsManager> _events;
  Handle<Slider> _slider;
  Handle<CanvasGroup> _progressPanel;
  Handle<CanvasGroup> _allCompletedPanel;
  /// In the order of their levels.
  std::vector<Handle<UIGameEventBox>> _boxes;

 private:
  friend void LayOutStageBar(UIGameEventStageBar& bar);

  Vec2 AnchorOf(int index) const;
  void AddLevel();

  Handle<Image> _progressBackground;
  Handle<Text> _progressText;
  Handle<Text> _congrats;
  std::vector<Handle<RawImage>> _completeIcons;
};

/// Builds the card over the bar's object, and gives that its height.
void LayOutStageBar(UIGameEventStageBar& bar);

}  // namespace Kavento::Faceton
