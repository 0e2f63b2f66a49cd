#pragma once

#include <array>
#include <string>

#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

class BannersContainer;
class CoroutineManager;
class Dots;
class IBannerBase;
class UITopBannersManager;

/// The carousel on the screen: it keeps the current banner and its two neighbours loaded, marks the current one among
/// the dots, and moves on when a banner has had its time.
class BannersPanel : public Component {
 public:
  BannersPanel(Handle<BannersContainer> container, Handle<Dots> dots, Handle<GameObject> placeholder)
      : _container(std::move(container)), _dots(std::move(dots)), _placeholder(std::move(placeholder)) {}

  /// Starts over from the first banner, whatever was loading or moving.
  void Initialize(UITopBannersManager& manager);
  /// The name of the current banner; empty when there is none.
  std::string Curr() const;

 private:
  enum Slot { kPrevious, kCurrent, kNext };

  void OnEnable() override { _shownSeconds = 0; }
  void Update() override;

  void Load();
  Routine CoLoad();
  Routine CoFill(Slot slot, std::string name);
  void UpdateContainer();
  void OnNext(bool full);
  void OnPrev(bool full);
  /// The banner in `slot` has moved to the middle.
  void Turn(Slot slot);

  Injected<CoroutineManager> _coroutineManager;
  Handle<BannersContainer> _container;
  Handle<Dots> _dots;
  /// Stands in for the banner until there is one.
  Handle<GameObject> _placeholder;
  Handle<UITopBannersManager> _bannersManager;

  std::array<Handle<IBannerBase>, 3> _activeBanners;
  int _bannersAmount = 0;
  RoutineHandle _loading;
  float _shownSeconds = 0;
};

}  // namespace Kavento::Faceton
