#pragma once

#include "engine/core/injected.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

/// The switch of My Works, between the pictures in progress and the finished ones.
class UIWorkHistoryTopPanel : public Component {
 public:
  static constexpr float kHeight = 120;

 private:
  friend UIWorkHistoryTopPanel& BuildWorkHistoryTopPanel(Node parent);

  void Awake() override;
  void Select(bool finished);
  void ShowSelection();

  Injected<SignalBus> _signalBus;

  Handle<Button> _btnInProgress;
  Handle<Button> _btnFinished;
  /// The white pill behind the selected half.
  Handle<RectTransform> _thumb;
  Tween _motion;
};

UIWorkHistoryTopPanel& BuildWorkHistoryTopPanel(Node parent);

}  // namespace Kavento::Faceton
