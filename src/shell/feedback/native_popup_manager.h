#pragma once

#include <string>

#include "engine/core/service.h"
#include "shell/localization/localization_key.h"

namespace Kavento {
class NativeDialogs;
}

namespace Kavento::Faceton {

class GameConfig;

/// Shows the platform's own dialogs. They outlast scenes, so guard the callbacks. One lives for the whole process.
class NativePopupManager : public Service {
 public:
  /// Labels with what they do, in order. An alert that is given none has an "ok" button.
  template <class Label>
  using Buttons = std::vector<std::pair<Label, Action<>>>;

  /// Without `buttonCallback` the button reads "ok".
  void ShowPopup(LocalizationKey title, LocalizationKey text, LocalizationKey buttonText, Action<> buttonCallback = {},
                 Action<> dismissCallback = {}) const;
  void ShowPopup(LocalizationKey title, LocalizationKey text, const Buttons<LocalizationKey>& callbacks,
                 Action<> dismissCallback = {}) const;
  /// With `localize`, the title, the text and the labels are keys.
  void ShowPopup(const std::string& title, const std::string& text, bool localize,
                 const Buttons<std::string>& callbacks = {}, Action<> dismissCallback = {}) const;

  /// The store's rating dialog. Rating and declining both stop further offers.
  void ShowRate() const;

 private:
  Injected<NativeDialogs> _dialogs;
  Injected<GameConfig> _gameConfig;
};

}  // namespace Kavento::Faceton
