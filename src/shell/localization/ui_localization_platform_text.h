#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {

class GameConfig;

/// Shows a text with links, with the platform's own names put in, and follows the link that is tapped.
class UILocalizationPlatformText : public UILocalizationText, public IPointerClickHandler {
 public:
  using UILocalizationText::UILocalizationText;

  /// The action gets the id of each tapped link, for as long as its owner lasts.
  void AddHrefClick(const Object* owner, Action<std::string> action) {
    _onHrefClick.Subscribe(owner, std::move(action));
  }

  /// Opens a link's id as an address. Switch it off where ids are words that a handler interprets.
  bool OpenUrl = true;
  /// Another label that is kept the same as this one, to measure with.
  Handle<Text> FakeText;

 protected:
  void Localize() override;

 private:
  void OnPointerClick(const PointerEventData& event) override;
  void SetFakeText() const;

  Injected<GameConfig> _gameConfig;
  Event<std::string> _onHrefClick;
};

}  // namespace Kavento::Faceton
