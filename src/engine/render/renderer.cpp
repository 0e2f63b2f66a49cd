/*
 * Records what the cameras and the overlay paint into a draw list, then hands it with the mask
 * atlas to the device, for the window or for a bitmap. The Draw phase presents only when something
 * changed, while DrawFrame presents regardless. OpenDevice must run before Record, which needs the
 * atlas made there. Captures share the atlas and the statistics with frames, but do not count as
 * frames.
 */
#include "engine/render/renderer.h"

#include "engine/core/clock.h"
#include "engine/core/injected.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/mask_atlas.h"
#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

/// The cameras that show: a camera with a background hides all before it.
std::vector<Camera*> VisibleCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::InDrawingOrder()) {
    // The camera with the background is itself kept, so only the first in the result can have one,
    // and ScreenBackground reads it there.
    if (camera->Background()) cameras.clear();
    cameras.push_back(camera);
  }
  return cameras;
}

}  // namespace

Renderer::Renderer(WindowOptions options) : _window(std::move(options)) {
  Runtime::Current().On(FramePhase::Input).Subscribe(this, [this] { _window.RefreshMetrics(); });
  Runtime::Current().On(FramePhase::Draw).Subscribe(this, &Renderer::DrawFrameIfChanged);
}

// Defaulted here, where MaskAtlas is complete, as its unique_ptr requires.
Renderer::~Renderer() = default;

void Renderer::SetBackground(Color color) {
  _background = color;
  Runtime::RequestRedraw();
}

/// A frame that would show what the window shows already is not presented; an exposed window is shown whole again,
/// except as it first shows, with its frame.
void Renderer::DrawFrameIfChanged() {
  if (_window.IsHeadless()) return;
  _window.ShowOnceFrameIsDrawn();
  // Leaving before the exposure and the redraw request are taken keeps both for a later frame.
  if (IsTooSoonToDraw()) return;
  // Taken outside the condition below, which could stop short and leave it pending.
  const bool exposed = _window.TakeExposure();
  if (!World::Current().TakeRedrawRequest() && _drawnSize == Display::Size() && !exposed) {
    if (_device) _device->PrepareWhileIdle(_drawnSize, ScreenBackground());
    return;
  }
  const DrawList list = RecordFrame();
  if (exposed) _device->ForgetLastFrame();
  if (_device->DrawChanges(list.Data(), *_atlas, _drawnSize, ScreenBackground(), _stats)) Present();
}

bool Renderer::IsTooSoonToDraw() const {
  const Application& application = Inject<Application>();
  // At a target of 60, 5 ms since the last frame gives 0.3 and waits; 17 ms gives 1.02 and draws.
  return application.IsLoading && (Time::Realtime() - _presentedAt) * application.TargetFrameRate < 1;
}

void Renderer::DrawFrame() {
  const DrawList list = RecordFrame();
  _device->Draw(list.Data(), *_atlas, _drawnSize, ScreenBackground(), _stats);
  Present();
}

DrawList Renderer::RecordFrame() {
  OpenDevice();
  _drawnSize = Display::Size();
  return Record(_drawnSize, std::bind_front(&Renderer::PaintScreen, this));
}

void Renderer::Present() {
  _window.Present();
  _presentedAt = Time::Realtime();
  ++_stats.FramesDrawn;
}

void Renderer::WaitUntilDrawn() { OpenDevice().WaitUntilDrawn(); }

Bitmap Renderer::Screenshot() {
  return Capture(Display::Size(), ScreenBackground(), std::bind_front(&Renderer::PaintScreen, this));
}

Bitmap Renderer::Capture(const Camera& camera, IVec2 size) { return Capture(camera, size, {0, 0}, size); }

Bitmap Renderer::Capture(const Camera& camera, IVec2 size, IVec2 origin, IVec2 window) {
  const Color background = camera.Background().value_or(Color::Clear());
  return Capture(window, background, [&](DrawList& list) { camera.Paint(list, size, origin); });
}

Bitmap Renderer::Capture(IVec2 size, Color background, const Painter& paint) {
  Device& device = OpenDevice();
  return device.DrawToBitmap(Record(size, paint).Data(), *_atlas, size, background, _stats);
}

Renderer::PendingCapture Renderer::StartCapture(const Camera& camera, IVec2 size, IVec2 origin, IVec2 window) {
  Device& device = OpenDevice();
  const Color background = camera.Background().value_or(Color::Clear());
  const DrawList list = Record(window, [&](DrawList& list) { camera.Paint(list, size, origin); });
  return device.StartDrawToBitmap(list.Data(), *_atlas, window, background, _stats);
}

Device::ReadPixels Renderer::FinishCapture(PendingCapture capture) { return OpenDevice().ReadRaw(std::move(capture)); }

void Renderer::PaintScreen(DrawList& list) {
  for (const Camera* camera : VisibleCameras()) camera->Paint(list, list.TargetSize());
  OnPaintOverlay.Raise(list);
}

Color Renderer::ScreenBackground() const {
  const std::vector<Camera*> cameras = VisibleCameras();
  return cameras.empty() ? _background : cameras.front()->Background().value_or(_background);
}

/// An atlas that fills up is mostly what earlier frames left in it, so the frame is painted again into an empty one.
DrawList Renderer::Record(IVec2 size, const Painter& paint) {
  DrawList list(size, *_atlas);
  paint(list);
  if (!_atlas->IsFull()) return list;
  _atlas->Clear();
  // Places in the atlas now hold other masks, so the last frame is no measure of what changed.
  _device->ForgetLastFrame();
  DrawList again(size, *_atlas);
  // The painter runs a second time here, so it must paint the same both times. Should the atlas
  // fill up again, the refused masks are missing from this list, and the next Record clears the
  // atlas once more.
  paint(again);
  return again;
}

Device& Renderer::OpenDevice() {
  if (!_device) {
    _window.Open();
    _atlas = std::make_unique<MaskAtlas>();
    // Assigned last, so that if a step before it throws, the next call starts over.
    _device = std::make_unique<Device>(_window.KeepsBackBuffer());
  }
  return *_device;
}

}  // namespace Kavento
