#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

class GameConfig;
class NativePopupManager;
class TextPicNew;
struct ShowRateUsDialogSignal;

/// Asks for stars, then leads a pleased player to the store and a displeased one to the support. The main menu and the
/// colouring scene each have one.
class UIRateUsDialog : public UIScrollSnapBanner {
 public:
  static constexpr int kStarCount = 5;

 private:
  friend UIRateUsDialog& BuildRateUsDialog();

  void Awake() override;
  void OnShowSignal(const ShowRateUsDialogSignal& signal);
  void OnClosed();
  void ShowStars();
  int ChosenStars() const { return static_cast<int>(_slider->Value()); }
  void OnRateClick();
  void OnReviewClick();

  Injected<GameConfig> _gameConfig;
  Injected<NativePopupManager> _nativePopupManager;

  Handle<Slider> _slider;
  std::vector<Handle<Image>> _stars;
  Handle<Button> _rateButton;
  /// The two answers, which share a page.
  Handle<GameObject> _reviewPanel;
  Handle<GameObject> _contactPanel;
  Handle<Button> _reviewButton;
  Handle<TextPicNew> _contactUsText;
  std::vector<Handle<Button>> _answerCloseButtons;
  bool _isRated = false;
};

UIRateUsDialog& BuildRateUsDialog();

}  // namespace Kavento::Faceton
