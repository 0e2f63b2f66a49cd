/*
 * Runs scripted tutorials in a launched game and checks which actions pass the gate and how far
 * the camera may move meanwhile. In each test LaunchToMainScene comes first, then Start puts the
 * script and its zoom targets into the configuration and opens a picture. The player's wheel,
 * pinch and drag then move the camera, and CheckAction both asks about an action and moves the
 * script on when it passes.
 */
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/render/camera.h"
#include "shell/config/game_config.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"

namespace Kavento::Faceton {
namespace {

using enum GameEnums::TutorialAction;

class TutorialGateTest : public GameTest {
 protected:
  void Start(std::vector<GameEnums::TutorialAction> actions, std::vector<float> zooming) {
    config->TutorialActions = std::move(actions);
    config->TutorialZooming = std::move(zooming);
    RuntimeGameConfig::ViewMode = GameEnums::ImageListMode::Tutorial;
    // The picture is opened last, so the script, the zoom targets and the tutorial mode are
    // already in place when it opens.
    easel.Open(Pictures::kHeart);
  }

  Easel easel{*this};
  Injected<TutorialManager> gate;
  Injected<ViewerCameraManager> camera;
};

TEST_F(TutorialGateTest, ActionsPassInOrderAndGrantTheBoosterThatComesNext) {
  LaunchToMainScene();
  Start({Initialize, ZoomIn, SymbolAction, SymbolAction, UseHint, AutoZoomout}, {0.3375f, 0.1125f});
  const Object listener;
  int grants = 0;
  signals->Subscribe<AddMagicItemSignal>(&listener, [&] { ++grants; });

  // ZoomIn is still due, so a symbol action is refused. The refusal leaves the script where it
  // was: the same action passes once the zoom is done.
  EXPECT_FALSE(gate->CheckAction(SymbolAction));
  player.Wheel({350, 600}, -1);
  EXPECT_NEAR(camera->ZoomCoef(), camera->StartZoomCoef(), 0.001f);
  for (int i = 0; i < 8; ++i) player.Wheel({350, 600}, 1);
  EXPECT_NEAR(camera->ZoomCoef(), 0.4f, 0.001f);

  EXPECT_TRUE(gate->CheckAction(SymbolAction));
  // Another SymbolAction comes next, so nothing is granted. The second one is followed by UseHint,
  // and passing it sends the signal once.
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(gate->CheckAction(SymbolAction));
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(gate->CheckAction(UseHint));
  // AutoZoomout needs no action from the player: within these two seconds the camera goes back to
  // its start zoom and home position, and the tutorial is marked complete.
  player.Wait(2);
  EXPECT_NEAR(camera->ZoomCoef(), camera->StartZoomCoef(), 0.001f);
  EXPECT_LT(glm::distance(camera->Position(), ViewerCameraManager::kHomePosition), 0.001f);
  EXPECT_EQ(state->UserData()->TutorialComplete, 1);
  EXPECT_TRUE(gate->CheckAction(AllInAction));
}

TEST_F(TutorialGateTest, ATabletMakesDoWithThePhonesZoomTargets) {
  SetWindowSize(kTablet);
  LaunchToMainScene();
  Start({Initialize, ZoomIn, SymbolSelect}, {0.45f, 0.15f});
  player.Pinch({450, 600}, 100, 500);
  EXPECT_NEAR(camera->ZoomCoef(), 0.4f, 0.001f);
}

TEST_F(TutorialGateTest, APinchZoomsAboutTheFingersButADragLeavesThePictureStill) {
  LaunchToMainScene();
  Start({Initialize, ZoomIn, SymbolSelect}, {0.3375f, 0.1125f});
  // The camera is read at the moment of the call, so the same pixel asked before and after the
  // pinch shows how far the picture slid under the fingers.
  const auto worldAt = [&](Vec2 pixel) { return camera->GetCamera().ScreenToWorldPoint(pixel); };
  player.Wait(2);
  const Vec2 fingers{150, 400};
  const Vec2 pinched = worldAt(fingers);
  const float zoom = camera->ZoomCoef();
  player.Pinch(fingers, 100, 120);
  // Spreading the fingers from 100 to 120 lowers the coefficient, so a smaller value means a
  // closer view.
  EXPECT_LT(camera->ZoomCoef(), zoom - 0.02f);
  EXPECT_LT(glm::distance(worldAt(fingers), pinched), 0.02f);

  const Vec2 position = camera->Position();
  player.DragBetween({300, 600}, {100, 300});
  EXPECT_EQ(camera->Position(), position);
}

TEST_F(TutorialGateTest, ATargetBeyondTheCamerasReachStillEndsItsStep) {
  LaunchToMainScene();
  Start({Initialize, ZoomIn, SymbolSelect}, {0.9f, 0.15f});
  // The target of 0.9 cannot be reached, so the step has to end at the camera's limit; otherwise
  // SymbolSelect would stay refused and the player would be stuck.
  for (int i = 0; i < 30; ++i) player.Wheel({350, 600}, 1);
  EXPECT_TRUE(gate->CheckAction(SymbolSelect));
}

}  // namespace
}  // namespace Kavento::Faceton
