/*
 * Once started, waits a frame, hands its rectangle's size to GameConfig as the screenshot size,
 * and logs the safe area.
 */
#include "services/screen/screen_size.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "platform/device_info.h"
#include "shell/config/game_config.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void ScreenSize::Start() { StartRoutine(CoMeasure()); }

Routine ScreenSize::CoMeasure() {
  constexpr char kUnknownVersion[] = "1.0.0";
  // With this version the hand-over and its wait are skipped, so GameConfig keeps the size it has.
  if (Inject<RuntimeGameConfig>().UserData()->AppVersion != kUnknownVersion) {
    co_await NextFrame();
    GameConfig::SetScreenSize(Transform().Size());
  }
  const Rect area = Inject<DeviceInfo>().SafeArea();
  Log::Info(fmt::format("Screen.safeArea (x:{}, y:{}, width:{}, height:{})", area.min.x, area.min.y, area.Width(),
                        area.Height()));
}

}  // namespace Kavento::Faceton
