#pragma once

#include "engagement/dialogs/ui_ok_banner.h"
#include "shell/signals/main_menu_signals.h"

namespace Kavento {
class RawImage;
class Text;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

class UILoading;

/// Tells the player that the event has reached one state: begun, completed or over. The main menu owns one for each.
class UIGameEventInfo : public UIOkBanner {
 private:
  friend UIGameEventInfo& BuildGameEventInfo(GameEventState state);

  void Awake() override;
  void ShowGameEventInfoWindow(const ShowGameEventInfoWindowSignal& signal);
  void SetImage(std::shared_ptr<Texture> texture);

  GameEventState _gameEventState{};
  Handle<RawImage> _icon;
  Handle<Text> _title;
  Handle<UILoading> _loading;
};

UIGameEventInfo& BuildGameEventInfo(GameEventState state);

}  // namespace Kavento::Faceton
