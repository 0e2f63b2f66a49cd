#pragma once

#include "engine/ui/builder.h"

namespace Kavento {
class Sequence;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The gift box of one level. Closed it shows its goal, and opened a tick. At scale 1 it fills a third of the screen.
class UIGameEventBox : public Component {
 public:
  void Init(int goalCount, int stage, bool isOpened);
  void SetColors(Color top, Color bottom);
  void SetGoal(int goalCount, bool isOpened);
  bool IsOpened() const { return _isOpened; }

  /// Appends the lifting of the lid.
  void OpenHatAnim(const Sequence& sequence);
  void Hide(float delay);
  /// Bounces in, to the scale that it has now.
  void Show(float delay);

 private:
  friend UIGameEventBox& BuildGameEventBox(Node parent, float scale);

  Handle<Text> _goalCount;
  Handle<Image> _box;
  Handle<Image> _hat;
  Handle<Image> _checkmark;
  Handle<CanvasGroup> _canvasGroup;
  std::vector<Handle<Image>> _bow;
  bool _isOpened = false;
};

UIGameEventBox& BuildGameEventBox(Node parent, float scale);

}  // namespace Kavento::Faceton
