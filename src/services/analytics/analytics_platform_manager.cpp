/*
 * Queues analytics events and delivers them through a routine to the platforms whose flag they
 * carry. The platforms, queue and flags are shared by all the static methods and cleared on each
 * fresh start. Events may be queued before `Init`, which builds the platforms and starts the wait
 * for consent. A `threadUnsafe` event skips the queue. The user id and attribution are looked up
 * in storage before Adjust is asked.
 */
#include "services/analytics/analytics_platform_manager.h"

#include "ads/preferences/attribution_data.h"
#include "ads/preferences/player_prefs_data.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/adjust_analytics_platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_analytics_platform.h"
#include "shell/config/game_constants.h"
#include "shell/debug/debug_mode_manager.h"
#include "state/run_state.h"

namespace Kavento::Faceton {
namespace {

struct EventObject {
  std::string Key;
  AnalyticsParameters Parameters;
  Analytics Targets;
};

std::vector<std::unique_ptr<AnalyticsPlatform>> analyticsPlatforms;
Handle<AdjustAnalyticsPlatform> adjustAnalyticsPlatform;
std::deque<EventObject> eventsQueue;
RoutineHandle sending;
bool inited = false;

void SendEventNative(const EventObject& event) {
  for (const auto& platform : analyticsPlatforms) {
    // Targets of 7 (`All`) match every flag, while 1 (`Firebase`) masked with 2 (`Adjust`) gives 0
    // and skips that platform.
    const bool isTarget = (static_cast<int>(event.Targets) & static_cast<int>(platform->Target())) != 0;
    if (isTarget) platform->SendEvent(event.Key, event.Parameters);
  }
}

Routine SendingEveryFrame() {
  while (!eventsQueue.empty()) {
    co_await NextFrame();
    // The event stays at the front while it is sent. Should a platform queue another meanwhile,
    // `push_back` on a deque leaves this reference valid.
    Log::Catching([] { SendEventNative(eventsQueue.front()); });
    eventsQueue.pop_front();
  }
}

void KeepSending() {
  // Before consent, events only gather. The check on `sending` prevents a second routine, which
  // would drain the same queue.
  if (inited && !sending) sending = RoutineHost::Process().Start(SendingEveryFrame());
}

Routine CoStartAfterConsent() {
  co_await WaitUntil(RunState::GdprAcceptedOrNotNeeded);
  for (const auto& platform : analyticsPlatforms) platform->Init();
  // Set after every platform's `Init`, so no queued event reaches one too early. Events queued
  // before this started no routine, hence the call that follows.
  inited = true;
  KeepSending();
}

/// Each game sets up its own platforms, and sends nothing of the last one's.
[[maybe_unused]] const bool kForgottenByEachGame = (Runtime::AddFreshStart([] {
                                                      analyticsPlatforms.clear();
                                                      adjustAnalyticsPlatform = {};
                                                      eventsQueue.clear();
                                                      sending = {};
                                                      inited = false;
                                                    }),
                                                    true);

}  // namespace

void AnalyticsPlatformManager::Init() {
  // A repeated call would otherwise add the platforms twice and duplicate each event.
  if (!analyticsPlatforms.empty()) return;
  if (DebugModeManager::isDebugBuild()) analyticsPlatforms.push_back(std::make_unique<TestAnalyticsPlatform>());
  analyticsPlatforms.push_back(std::make_unique<FirebaseAnalyticsPlatform>());
  auto adjust = std::make_unique<AdjustAnalyticsPlatform>();
  // Taken before the move, which leaves `adjust` null but the object itself in place.
  adjustAnalyticsPlatform = *adjust;
  analyticsPlatforms.push_back(std::move(adjust));
  RoutineHost::Process().Start(CoStartAfterConsent());
}

bool AnalyticsPlatformManager::Inited() { return inited; }

void AnalyticsPlatformManager::FirebaseInited() {
  for (const auto& platform : analyticsPlatforms) platform->FirebaseInited();
}

void AnalyticsPlatformManager::SendEvent(const std::string& eventKey, AnalyticsParameters parameters,
                                         Analytics analytics, bool threadUnsafe) {
  // Stamped on arrival, so an event that waits in the queue keeps the session it happened in.
  parameters[GameConstants::Sessionid] = AnalyticsManager::SessionID;
  EventObject event{eventKey, std::move(parameters), analytics};
  if (threadUnsafe) return SendEventNative(event);
  eventsQueue.push_back(std::move(event));
  KeepSending();
}

void AnalyticsPlatformManager::SendEventOnce(const std::string& eventKey, AnalyticsParameters parameters,
                                             const std::string& saveKey) {
  KeyValueStore& store = Inject<KeyValueStore>();
  const std::string& key = saveKey.empty() ? eventKey : saveKey;
  if (store.HasKey(key)) return;
  // Marked before sending, so an event lost from the queue is not sent again later.
  store.SetInt(key, 1);
  SendEvent(eventKey, std::move(parameters));
}

std::string AnalyticsPlatformManager::GetUserId() {
  std::string id = PlayerPrefsData::AnalyticsUserId();
  if (!id.empty()) return id;
  if (adjustAnalyticsPlatform) id = adjustAnalyticsPlatform->GetUserId();
  if (id.empty()) id = NewGuid();
  // Whichever id is found first is stored for good: once a generated one is saved, a later Adjust
  // id does not replace it.
  PlayerPrefsData::SetAnalyticsUserId(id);
  return id;
}

void AnalyticsPlatformManager::GetAttributionData(Action<const std::optional<AttributionData>&> callback) {
  if (const auto stored = AttributionData::Parse(PlayerPrefsData::AttributionData())) {
    if (callback) callback(stored);
    return;
  }
  // Runs even without a callback, to fill the store. An empty answer is not stored, so the next
  // call asks again.
  Inject<AdjustSdk>().GetAttribution([callback](const std::optional<AdjustAttribution>& attribution) {
    std::optional<AttributionData> data;
    if (attribution) {
      data = {attribution->Network, attribution->Campaign, attribution->Creative};
      PlayerPrefsData::SetAttributionData(data->ToString());
    }
    if (callback) callback(data);
  });
}

}  // namespace Kavento::Faceton
