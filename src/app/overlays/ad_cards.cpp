/*
 * Asks the ad stage and the device afresh on each update and copies the answers onto the card and
 * the strip, which keep no timer or size of their own.
 */
#include "app/overlays/ad_cards.h"

#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/desktop/overlay/ad_stage.h"
#include "platform/desktop/phone/desktop_device.h"

namespace Kavento::Faceton {

// Uses handles that `BuildAdCard` sets only after it has added the component, so it must not run
// before they are set.
void UIAdCard::Awake() {
  _close->OnClick.Subscribe(_stage.Get(), &AdStage::Close);
  _continue->OnClick.Subscribe(_stage.Get(), &AdStage::Close);
  Update();
}

void UIAdCard::Update() {
  if (!_stage->IsPlaying()) return SetEnabled(false);
  const float secondsLeft = _stage->SecondsLeft();
  _ring->SetValue(secondsLeft / _stage->Duration());
  // Rounded up, so 4.2 seconds read as 5, and 0 is reached only when the time is over.
  _seconds->SetText(fmt::format("{:.0f}", std::ceil(secondsLeft)));
  _countdown->SetActive(secondsLeft > 0);
  _continue->Owner().SetActive(secondsLeft == 0);
  _close->Owner().SetActive(_stage->CanClose());
}

void UIAdStrip::Update() {
  const float pixels = AdStage::BannerHeight(DesktopDevice::IsTablet()) * DesktopDevice::Density();
  // Turns device pixels into canvas units: 150 pixels at a scale factor of 1.5 make a height of
  // 100.
  const Vec2 sizeDelta(0, pixels / Canvas::ScaleFactor());
  if (Transform().SizeDelta() != sizeDelta) Transform().SetSizeDelta(sizeDelta);
}

}  // namespace Kavento::Faceton
