/*
 * Plays the loading and showing of an ad from scripted answers. A load succeeds when both the
 * script and the fill setting agree, and a show puts a card on the stage and passes on what
 * becomes of it as steps.
 */
#include "platform/desktop/sdk/local_ad_network.h"

#include "platform/desktop/local_settings.h"
#include "platform/desktop/overlay/ad_stage.h"

namespace Kavento::LocalAdNetwork {

void Load(const Object* owner, SdkCall call, Action<bool> onAnswer) {
  Inject<SdkScript>().Answer(
      call, Guarded(owner, [onAnswer](bool succeeded) { onAnswer(succeeded && Inject<LocalSettings>().AdFill); }));
}

void Show(const Object* owner, SdkCall call, bool isLoaded, bool isRewarded, Action<ShowStep> onStep) {
  SdkAnswer answer = Inject<SdkScript>().Take(call);
  // A doubled answer doubles the events, not the card.
  const int times = std::exchange(answer.Times, std::min(answer.Times, 1));
  // With Times at 2 the card is delivered once and each step told twice; at 0 both counts are 0
  // and no step is told.
  const Action<ShowStep> tell = Guarded(owner, [onStep, times](ShowStep step) {
    for (int time = 0; time < times; ++time) onStep(step);
  });

  const AdPlay play{isRewarded, std::bind_front(tell, ShowStep::Watched), std::bind_front(tell, ShowStep::Hidden)};
  Inject<SdkScript>().Deliver(answer, [=](bool succeeded) {
    // The stage is asked last, so a failed answer or an ad that was not loaded does not take it.
    const bool isShowing = succeeded && isLoaded && Inject<AdStage>().Play(play);
    tell(isShowing ? ShowStep::Displayed : ShowStep::Failed);
  });
}

}  // namespace Kavento::LocalAdNetwork
