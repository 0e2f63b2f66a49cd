/*
 * Builds a settings row that is one large button, and runs the switch at its end. A tap goes
 * through OnButtonClick to Change, which stores the new state, starts the animation and then calls
 * the handler. Initialize has to come before any of this, since it stores the handler, subscribes
 * to the button and measures the knob's place.
 */
#include "library_ui/settings/ui_settings_toggler.h"

#include "engine/ui/ui_tweens.h"
#include "shell/feedback/audio_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kAnimTime = 0.5f;
constexpr float kRowHeight = 112;

}  // namespace

void UISettingsToggler::Initialize(bool state, Action<bool> callback) {
  _callback = std::move(callback);
  // The knob must still stand at its off place here, because Show counts its travel from this
  // value.
  _offX = _toggler->AnchoredPosition().x;
  _enable = state;
  Show(true);
  _button->OnClick.Subscribe(this, &UISettingsToggler::OnButtonClick);
}

void UISettingsToggler::Change(bool enable, bool fast) {
  // The new state is stored before the handler runs, so a handler that asks IsEnable gets the new
  // answer.
  if (std::exchange(_enable, enable) == enable) return;
  Show(fast);
  if (_callback) _callback(enable);
}

void UISettingsToggler::OnButtonClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  Change(!_enable, false);
}

void UISettingsToggler::Show(bool fast) {
  const float knobX = _offX + (_enable ? Theme::kSwitchTravel : 0);
  // A second tap within half a second finds the last sequence still running. It is stopped first,
  // or two tweens would pull the same knob and colour in opposite directions.
  _sequence.Kill();
  _sequence = Sequence(this)
                  .Append(TweenColor(*_backImage, _enable ? Theme::kAccent : Theme::kSwitchOff, kAnimTime))
                  .Join(TweenAnchoredX(*_toggler, knobX, kAnimTime).SetEase(Ease::OutExpo));
  if (fast) _sequence.Complete();
}

Widget<Button> AddSettingsRow(Node list, std::string name, std::string icon, const TextKey& text) {
  const Widget<Button> row = AddButton(list, std::move(name)).Height(kRowHeight).Row({.Spacing = Theme::kGutter});
  row->DisabledOpacity = 0.7f;
  AddIcon(row, "Icon", std::move(icon), Theme::kSecondary).Size(50);
  Localized(Theme::Label(row, "Label", Theme::kRow), text).Flex();
  return row;
}

Widget<UISettingsToggler> AddSettingsToggler(Node list, std::string name, std::string icon, const TextKey& text) {
  const Widget<Button> row = AddSettingsRow(list, std::move(name), std::move(icon), text);
  const Widget<Image> track = Theme::SwitchTrack(row, "Switch");
  return row.Add<UISettingsToggler>(row, track, track.Part<Image>("Knob"));
}

}  // namespace Kavento::Faceton
