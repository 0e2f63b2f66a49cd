/*
 * Checks how a signal bus, a single event and a guarded callback behave when handlers interfere
 * with delivery by throwing, raising again, subscribing, or destroying a listener or the event
 * itself. Listeners note the depth of each ping they hear, so the test can read afterwards which
 * raises reached them and in what order.
 */
#include "support/runtime_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;

struct Ping {
  int depth = 0;
};

struct Listener : Component {
  void OnPing(const Ping& ping) { heard.push_back(ping.depth); }
  std::vector<int> heard;
};

using EventTest = RuntimeTest;

TEST_F(EventTest, AMemberIsSubscribedOnceAndReachedOnAnInactiveObject) {
  auto& bus = Inject<SignalBus>();
  auto& listener = GameObject::Create("Listener").AddComponent<Listener>();
  listener.Owner().SetActive(false);
  bus.Subscribe<Ping>(&listener, &Listener::OnPing);
  bus.Subscribe<Ping>(&listener, &Listener::OnPing);
  bus.Fire(Ping{1});
  bus.Unsubscribe<Ping>(&listener, &Listener::OnPing);
  bus.Fire(Ping{2});
  EXPECT_THAT(listener.heard, ElementsAre(1));
}

TEST_F(EventTest, HandlersMayRaiseAgainSubscribeThrowAndDestroyLaterListeners) {
  auto& bus = Inject<SignalBus>();
  auto& doomed = GameObject::Create("Doomed").AddComponent<Listener>();
  Listener late;
  bus.Subscribe<Ping>(Object::Process(), [] { throw std::runtime_error("handler"); });
  bus.Subscribe<Ping>(Object::Process(), [&](const Ping& ping) {
    if (ping.depth > 0) return;
    bus.Fire(Ping{1});
    bus.Subscribe<Ping>(&late, &Listener::OnPing);
    doomed.Owner().DestroyImmediate();
  });
  bus.Subscribe<Ping>(&doomed, &Listener::OnPing);

  // Depth 0 throws once, then the nested raise of 1 throws again and reaches doomed before it is
  // destroyed, so doomed hears 1 but not 0. The late listener has to wait for a later raise, whose
  // throw is the third exception.
  bus.Fire<Ping>();
  EXPECT_THAT(doomed.heard, ElementsAre(1));
  EXPECT_THAT(late.heard, testing::IsEmpty());
  Step();
  bus.Fire(Ping{2});
  EXPECT_THAT(late.heard, ElementsAre(2));
  EXPECT_EQ(TakeExceptions().size(), 3u);
}

TEST_F(EventTest, AHandlerMayDestroyTheEventAndGuardedCallbacksEndWithTheirOwner) {
  auto event = std::make_unique<Event<>>();
  auto owner = std::make_unique<Object>();
  int calls = 0;
  const Action<> guarded = Guarded(owner.get(), [&] { ++calls; });
  // This handler destroys the event in mid-raise, so the second subscription must not run and
  // calls stays 0 until guarded is called directly.
  event->Subscribe(owner.get(), [&] { event.reset(); });
  event->Subscribe(owner.get(), guarded);
  event->Raise();
  EXPECT_EQ(calls, 0);
  guarded();
  owner.reset();
  guarded();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Kavento
