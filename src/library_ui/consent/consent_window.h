#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

class GameConfig;
class NativePopupManager;
class TextPicNew;

/// What the two consent windows share. Until it is shown, a window is invisible and takes no taps. The start-up
/// accepts consent by itself; a flow that wants to ask for it calls Show().
class ConsentWindow : public Component {
 public:
  virtual void Show() = 0;
  /// Counts once.
  void OnAcceptGDPR();
  /// "terms", "privacy" or "options".
  void OpenLink(const std::string& link);

 protected:
  void Awake() override;
  /// Lets the window take taps and reports it. The time that the player takes counts from `delay` seconds on.
  void BeginShowing(float delay);
  virtual void FadeOut() = 0;
  virtual void OpenOtherLink(const std::string& link) = 0;

  Handle<CanvasGroup> _canvasGroup;
  Handle<CanvasGroup> _pagesCanvasGroup;

 private:
  friend void LayOutConsentWindow(ConsentWindow& window, std::string_view titleKey);

  std::string AddressOf(std::string_view link) const;

  Injected<GameConfig> _gameConfig;
  Injected<NativePopupManager> _nativePopupManager;
  Handle<Button> _acceptWelcomeButton;
  Handle<TextPicNew> _gdprDescription;
  double _showTime = 0;
};

/// Fades in as a whole. The start scene has one while consent is open.
class UIGdprWindow : public ConsentWindow {
 public:
  static constexpr char PrefabName[] = "UIGdprWindowAndroid";

  void Show() override;

 private:
  void FadeOut() override;
  void OpenOtherLink(const std::string& link) override;
};

/// Fades its backdrop in and then its page, and opens any other link as an address.
class UIGdprWindowNew : public ConsentWindow {
 public:
  static constexpr char PrefabName[] = "UIGdprWindowIos2";

  /// Shows nothing once consent has been given.
  void Show() override;

 private:
  void FadeOut() override;
  void OpenOtherLink(const std::string& link) override;
};

/// Both lie over the loading cover.
UIGdprWindow& BuildGdprWindow();
UIGdprWindowNew& BuildGdprWindowNew();

}  // namespace Kavento::Faceton
