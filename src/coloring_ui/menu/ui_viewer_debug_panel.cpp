/*
 * Builds a row with a cheat button and two labels, then rewrites the labels in every late update
 * from the achievement progress and the camera's zoom.
 */
#include "coloring_ui/menu/ui_viewer_debug_panel.h"

#include <fmt/format.h>

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/picture/asset_image.h"
#include "engagement/achievements/achievement_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

UIViewerDebugPanel& UIViewerDebugPanel::Build(GameObject& parent) {
  const Node row =
      AddRow(parent, "Debug", {.Spacing = 24}).Height(Theme::kRoundButtonSize).FitWidth().Top(170).Left(Theme::kMargin);
  UIViewerDebugPanel& panel = *row.Add<UIViewerDebugPanel>();
  panel._cheatColorButton = Theme::RoundButton(row, "Cheat", "paint-bucket");
  panel._colorFragmentsCount = Theme::Label(row, "Fragments", Theme::kCaption);
  panel._zoomValue = Theme::Label(row, "ZoomValue", Theme::kCaption);
  return panel;
}

// Build sets the button only after it has added the component, and this subscription relies on it
// being there.
void UIViewerDebugPanel::Start() {
  _cheatColorButton->OnClick.Subscribe(this, [] {
    // Without a current picture the tap does nothing.
    if (AssetImage::Instance) AssetImage::Instance->CheatColor();
  });
}

void UIViewerDebugPanel::LateUpdate() {
  const auto fragments =
      RuntimeGameConfig::AchievementManager->GetProgress(GameEnums::AchievementType::Master_ColorFragments);
  _colorFragmentsCount->SetText(fmt::format("F: {}", fragments->ProgressCount()));
  // Two decimals are shown, so a coefficient of 0.297 reads as 0.30.
  _zoomValue->SetText(fmt::format("Z: {:.2f}", Inject<ViewerCameraManager>().ZoomCoef()));
}

}  // namespace Kavento::Faceton
