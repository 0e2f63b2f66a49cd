/*
 * Shows the live picture in a rounded frame and moves it between its spot in the scene and its
 * place on the finish screen. One number, _arrival, drives it all: Fly tweens it, and LateUpdate
 * turns it into size, position and the opacity of frame and shadow. Both ends of the path are
 * measured anew each frame, so the view keeps up with camera moves and layout changes during a
 * flight.
 */
#include "coloring_ui/finish/ui_win_picture.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kLargestSide = 800;
constexpr float kFrameWidth = 20;
constexpr float kFrameRadius = Theme::kSheetRadius;
constexpr Shadow kShadow{{0, -16}, 48, Theme::kInk.WithAlpha(0.16f)};

/// Draws what a capture of the picture would hold.
class LivePicture : public Graphic {
 public:
  // Finds the size of a whole capture whose picture zone would have this rectangle's size in
  // pixels, then shifts the painting so that the zone's corner falls on the rectangle's corner.
  // The clip cuts off what the capture holds around the zone.
  void Draw(DrawList& list, const Rect& rect, Color color) const override {
    const Rect pixels = Transform().WorldRect();
    if (pixels.IsEmpty()) return;
    const IVec2 view = ScreenCaptureManager::GetSize(glm::ceil(pixels.Size()));
    list.PushClip(rect);
    list.AddBox(rect, color);
    _screenshotCamera->Camera->Paint(list, view, glm::round(Vec2(view) * ScreenCaptureManager::ZoneCoef - pixels.min));
    list.PopClip();
  }

 private:
  Injected<ScreenshotCamera> _screenshotCamera;
};

}  // namespace

UIWinPicture& UIWinPicture::Build(GameObject& place) {
  UIWinPicture& picture = *AddNode(place, "Picture").Size(kLargestSide).Add<UIWinPicture>();
  // The order of the children matters: the shadow lies under the view, and the frame over it.
  picture._shadow =
      AddShape(picture, "Shadow", Theme::kCard, kFrameRadius, kShadow).Inset(-kFrameWidth).Add<CanvasGroup>();
  AddNode(picture, "View").Add<LivePicture>();
  picture._frame = AddNode(picture, "Frame").Add<CanvasGroup>();
  // The rim overlaps the picture a little, which hides its ragged edge and rounds its corners.
  AddShape(picture._frame, "Rim", Theme::kCard, kFrameRadius).Inset(-kFrameWidth)->SetStroke(kFrameWidth + 3);
  return picture;
}

GameObject& UIWinPicture::Frame() const { return _frame->Owner(); }

void UIWinPicture::CoverScenePicture() {
  // A running flight would go on writing _arrival and undo the reset.
  _flight.Kill();
  _arrival = 0;
}

void UIWinPicture::Fly(float arrival, float seconds) {
  _flight.Kill();
  // Starts from the current value, so turning back midway does not jump. At 0.6, a flight back
  // runs from 0.6 to 0 and still takes the full time.
  _flight = Tween::FromTo(this, _arrival, arrival, seconds, [this](float value) { _arrival = value; });
  _flight.SetEase(Ease::InOutCubic);
}

void UIWinPicture::LateUpdate() {
  const Rect place = Transform().Parent()->LocalRect();
  // Leaves room for the frame on both sides. A 700 by 900 place gives 700 - 40 = 660, and a 1000
  // by 1000 one gives 960, cut to 800. The lower bound keeps a tiny place from giving a negative
  // size.
  const float side = std::clamp(std::min(place.Width(), place.Height()) - 2 * kFrameWidth, 0.0f, kLargestSide);
  const Rect start = ScenePictureRect();
  Transform().SetSize(Lerp(start.Size(), Vec2(side), _arrival));
  Transform().SetLocalPosition(Lerp(start.Center(), place.Center(), _arrival));
  _frame->SetAlpha(_arrival);
  _shadow->SetAlpha(_arrival);
}

// Takes the picture zone of the capture camera, whose view is a square of twice the orthographic
// size, from world to screen through the viewer's camera, then into the parent's space. The 0.5 is
// there because the camera's position is the middle of its view, while ZoneCoef counts from the
// corner.
Rect UIWinPicture::ScenePictureRect() const {
  const Camera& capture = *_screenshotCamera->Camera;
  const Vec2 view(2 * capture.OrthographicSize());
  const Vec2 corner = capture.Transform().Position() + view * (ScreenCaptureManager::ZoneCoef - 0.5f);
  const auto toLocal = [this](Vec2 world) {
    return Transform().Parent()->InverseTransformPoint(_pinchZoom->GetCamera().WorldToScreenPoint(world));
  };
  return Rect::Between(toLocal(corner), toLocal(corner + view * ScreenCaptureManager::SizeKoef));
}

}  // namespace Kavento::Faceton
