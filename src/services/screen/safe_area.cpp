/*
 * Fits rectangles to the screen's insets. On start, each area finds the topmost canvas, registers
 * with its listener and applies the insets; the listener repeats this on every size change until
 * the area is destroyed.
 */
#include "services/screen/safe_area.h"

#include "engine/scene/game_object.h"
#include "services/screen/screen.h"

namespace Kavento::Faceton {

void CanvasListener::Add(ASafeArea& safeArea) { _aSafeAreas.emplace_back(safeArea); }
void CanvasListener::Remove(ASafeArea& safeArea) { std::erase(_aSafeAreas, &safeArea); }

void CanvasListener::OnRectChanged() {
  // Goes through a copy, since an update may add or remove areas and so invalidate the iteration.
  for (const Handle<ASafeArea>& safeArea : std::vector(_aSafeAreas)) {
    if (safeArea) safeArea->UpdateSafeArea();
  }
  OnDimensionsChanged.Raise();
}

void ASafeArea::UpdateSafeArea() {
  // Before `Start` there is no canvas to scale by, so an early call does nothing.
  if (!_canvasListener) return;
  // On a canvas 1920 units high and a screen of 2400 pixels this is 0.8, so an inset of 100 pixels
  // becomes 80 units.
  const float unitsPerPixel = _canvasListener->Transform().Size().y / Screen::ScreenHeight();
  ApplySafeArea(Screen::BottomOffset() * unitsPerPixel, Screen::TopOffset() * unitsPerPixel);
  OnUpdated.Raise();
}

void ASafeArea::Awake() {
  _originSize = Transform().SizeDelta();
  _originAnchoredPosition = Transform().AnchoredPosition();
}

void ASafeArea::Start() {
  GameObject* canvas = &Owner();
  while (canvas->Parent()) canvas = canvas->Parent();
  _canvasListener = canvas->GetComponent<CanvasListener>();
  // Added only if absent, so all areas below one canvas share a listener.
  if (!_canvasListener) _canvasListener = canvas->AddComponent<CanvasListener>();
  _canvasListener->Add(*this);
  UpdateSafeArea();
}

void ASafeArea::OnDestroy() {
  // The listener may be gone already, or never set if `Start` did not run.
  if (_canvasListener) _canvasListener->Remove(*this);
}

void SafeAreaHeight::ApplySafeArea(float bottom, float top) {
  Transform().SetSizeDelta(_originSize + Vec2(0, _isTop ? top : bottom));
}

void SafeAreaOffset::ApplySafeArea(float bottom, float top) {
  Transform().SetAnchoredPosition(_originAnchoredPosition + Vec2(0, _isTop ? -top : bottom));
}

void SafeAreaResizer::ApplySafeArea(float bottom, float top) {
  if (_useMax) bottom = top = std::max(bottom, top);
  // The upper offset is negative because y points up: insets of 20 and 50 with `_useMax` give 50
  // and -50.
  Transform().SetOffsets({0, bottom}, {0, -top});
}

}  // namespace Kavento::Faceton
