/*
 * Keeps three slots of banner views in step with the carousel. CoLoad fills the empty slots from
 * the manager and hands them to the container. The container's events come back twice a turn,
 * first to step the dots, then to reorder the slots. Update counts display time only while a
 * banner rests, so loading or moving sets the count back to 0.
 */
#include "library_ui/top_banners/banners_panel.h"

#include "engine/core/clock.h"
#include "engine/core/reply.h"
#include "library_ui/top_banners/banners_container.h"
#include "library_ui/top_banners/ui_top_banners_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {

// Loading is stopped and the slots are emptied before UnloadAll destroys the views, so that no
// slot still points at one.
void BannersPanel::Initialize(UITopBannersManager& manager) {
  _bannersManager = manager;
  _bannersAmount = manager.BannersAmount();
  _loading.Stop();
  _activeBanners = {};
  manager.UnloadAll();

  _container->Reset();
  _container->ChangeAnimationDuration = manager.ChangeAnimationDuration();
  _container->EvNext.Subscribe(this, &BannersPanel::OnNext);
  _container->EvPrevious.Subscribe(this, &BannersPanel::OnPrev);
  _dots->SetupDots(_bannersAmount);
  _dots->SetCurrentDot(0);
  _placeholder->SetActive(true);
  if (_bannersAmount > 0) Load();
}

std::string BannersPanel::Curr() const { return _activeBanners[kCurrent] ? _activeBanners[kCurrent]->Name() : ""; }

void BannersPanel::Update() {
  const bool isResting = _bannersAmount > 1 && _activeBanners[kCurrent] && !_loading && !_container->IsBusy();
  _shownSeconds = isResting ? _shownSeconds + Time::UnscaledDelta() : 0;
  // Whole seconds must exceed the duration: with 5, the turn comes at 6 seconds.
  if (!isResting || std::floor(_shownSeconds) <= _activeBanners[kCurrent]->ShowDuration()) return;
  _shownSeconds = 0;
  _container->OnTimeout();
}

void BannersPanel::Load() { _loading = _coroutineManager->StartRoutine(CoLoad()); }

// The current banner comes first, since its name decides which neighbours to ask for. With two
// banners the previous slot stays empty, and the container shows the next one on either side.
Routine BannersPanel::CoLoad() {
  _container->Lock(true);
  co_await CoFill(kCurrent, _bannersManager->FirstBanner());
  _placeholder->SetActive(false);
  UpdateContainer();
  if (_bannersAmount > 1) co_await CoFill(kNext, _bannersManager->BannerBeside(Curr(), 1));
  if (_bannersAmount > 2) co_await CoFill(kPrevious, _bannersManager->BannerBeside(Curr(), -1));
  UpdateContainer();
  _container->Lock(false);
}

Routine BannersPanel::CoFill(Slot slot, std::string name) {
  if (_activeBanners[slot]) co_return;
  Reply<Handle<IBannerBase>> view;
  _bannersManager->LoadBanner(name, view.Callback());
  _activeBanners[slot] = co_await view;
}

void BannersPanel::UpdateContainer() {
  _container->SetPrefabs(_activeBanners[kPrevious], _activeBanners[kCurrent], _activeBanners[kNext]);
}

void BannersPanel::OnNext(bool full) { full ? Turn(kNext) : _dots->Next(); }

void BannersPanel::OnPrev(bool full) { full ? Turn(kPrevious) : _dots->Prev(); }

void BannersPanel::Turn(Slot slot) {
  if (_bannersAmount == 2) {
    std::swap(_activeBanners[kCurrent], _activeBanners[kNext]);
  } else {
    // Slots A, B, C become B, C, A after a turn to the next and C, A, B after one to the previous.
    std::ranges::rotate(_activeBanners, _activeBanners.begin() + (slot == kNext ? 1 : 2));
  }
  if (_bannersAmount <= std::ssize(_activeBanners)) return UpdateContainer();
  // After the rotation this slot holds the view that is now two steps away. Emptying it makes
  // CoFill fetch a new neighbour there.
  _bannersManager->CanBeUnloaded(std::exchange(_activeBanners[slot], nullptr)->Name());
  Load();
}

}  // namespace Kavento::Faceton
