#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/input.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class GameConfig;
class UIBlackoutImage;
class ViewerCameraManager;

/// A place at which the player wants the selected entry applied.
struct PendingTap {
  /// In pixels, and always on the screen.
  Vec2 Position{0};
  /// The pointer is being held there, or drawn across it, after a long press.
  bool IsLongTap = false;
  /// It may have been meant as something else, so a miss is not answered.
  bool IgnoreVibro = false;
};

/// Reads the mouse and the fingers over the picture. Drags, pinches, the wheel and double taps move the camera; taps
/// and long presses wait here for ViewerManager. The colouring scene has one.
class ViewerGestures : public Service, public IInitializable, public ITickable {
 public:
  /// The wheel's axis: world units of the view's half height for each notch. Three notches take the fitted picture
  /// past the tutorial's zoom-in target, in a 9:16 window and in squarer ones.
  static constexpr float kWheelAxisPerNotch = 4;

  void Initialize() override;
  void Tick() override;

  std::vector<PendingTap> TakeTaps() { return std::exchange(_taps, {}); }

  bool CanLongTap() const;
  /// Counts a fill of the long press, and returns how many it has made.
  int CountLongTapFill() { return _longTap ? ++_longTap->PolygonCount : 0; }
  /// Ends a long press, if there is one, and reports it.
  void LongTapFinished();

 private:
  /// One finger, or the mouse button, that came down on the picture.
  struct Press {
    Vec2 First;
    /// Where the next step of a drag is measured from.
    Vec2 Last;
    double StartTime;
    /// The finger is what is left of a pinch: it can drag, but not tap.
    bool FollowsPinch = false;
  };

  struct LongTap {
    double StartTime;
    int PolygonCount = 0;
  };

  struct Pinch {
    Vec2 FirstCenter;
    Vec2 Center;
    float Gap;
    float StartZoomCoef;
    /// When each finger came down, for as long as the two may yet turn out to be taps.
    std::optional<std::array<double, 2>> LandingTimes;
  };

  struct Tap {
    Vec2 WorldPoint;
    double Time;
  };

  void HandleTouch();
  void HandleMouse();
  void HandleWheel();

  void BeginPress(Vec2 point);
  void HoldPress(Vec2 point, float dragThreshold, float panSpeed);
  void EndPress(Vec2 point);
  bool CheckDoubleTap(Vec2 point);

  void HandleTwoTouches(const Touch& first, const Touch& second);
  void BeginPinch(const Touch& first, const Touch& second);
  void StepPinch(Vec2 center, float gap);
  void EndPinch(const Touch& first, const Touch& second);

  void AddTap(const PendingTap& tap);
  void SetMoving(bool moving);
  void EndGestures();
  void SetBlocked(bool blocked);

  Injected<Input> _input;
  Injected<GameConfig> _gameConfig;
  Injected<ViewerCameraManager> _camera;
  Injected<UIBlackoutImage> _blur;
  Injected<SignalBus> _signalBus;

  std::optional<Press> _press;
  std::optional<LongTap> _longTap;
  std::optional<Pinch> _pinch;
  /// The tap that a second one would pair with.
  std::optional<Tap> _lastTap;
  /// Quick colouring must not zoom, so the tap after a fill pairs with nothing.
  bool _wasSymbolUsed = false;
  /// A drag or a pinch is under way.
  bool _isMoving = false;
  /// The win animation or the finish screen has the picture.
  bool _sharingActivate = false;
  std::vector<PendingTap> _taps;
};

}  // namespace Kavento::Faceton
