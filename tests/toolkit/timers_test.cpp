/*
 * Checks calls that run later: by date, after a wait in game time, on a change of connection, or
 * from a coroutine. Callbacks append to one string as the test advances the clock, so a single
 * comparison shows which ran, how often and in what order.
 */
#include "support/systems_test.h"
#include "toolkit/timers/main_timer.h"
#include "toolkit/timers/network_connection_checker.h"
#include "toolkit/timers/static_coroutine_manager.h"
#include "toolkit/timers/task_helper.h"

namespace Kavento::Faceton {
namespace {

class TimersTest : public SystemsTest {
 protected:
  // The action keeps a pointer to the fixture, so it must not run after the test has ended.
  Action<> Noting(char mark) {
    return [this, mark] { noted += mark; };
  }

  std::string noted;
};

TEST_F(TimersTest, DatedCallsRunOnceAfterTheirTimeAndTheLaterOfAKeyWins) {
  const DateTime due = DateTime::Now().AddSeconds(1);
  MainTimer::Subscribe("first", Noting('x'), due);
  MainTimer::Subscribe("first", Noting('a'), due);
  EXPECT_FALSE(MainTimer::SubscribeNew("first", Noting('x'), due));
  EXPECT_TRUE(MainTimer::SubscribeNew("second", Noting('b'), due));
  MainTimer::Subscribe("dropped", Noting('x'), due);
  EXPECT_TRUE(MainTimer::Unsubscribe("dropped"));

  // Four steps of 0.25 land exactly on the due time, and nothing has run yet: a call needs the
  // clock to be past it.
  Step(4, 0.25);
  EXPECT_EQ(noted, "");
  // Both calls are overdue, but this frame runs only the first; the second follows within the next
  // five.
  Step();
  EXPECT_EQ(noted, "a");
  Step(5);
  EXPECT_EQ(noted, "ab");
  EXPECT_FALSE(MainTimer::ExistSubscription("first"));
}

TEST_F(TimersTest, WaitersFollowGameTimeAndMayChangeEachOther) {
  MainTimer::EverySecondTime.Subscribe(&*runtime, Noting('u'));
  // The callback removes a waiter due at the same moment and reuses its own key while it is being
  // run. The x must never appear, and the new wait must survive.
  MainTimer::WaitAndCall("first", 0.5f, [this] {
    MainTimer::RemoveWaiter("second");
    MainTimer::WaitAndCall("first", 0.1f, Noting('a'));
  });
  MainTimer::WaitAndCall("second", 0.5f, Noting('x'));

  // The seconds go on ticking at scale 0, twice in 2.5 seconds, while the waiters stand still.
  Time::SetScale(0);
  Step(1, 2.5);
  EXPECT_EQ(noted, "uu");
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(noted, "uuua");
}

TEST_F(TimersTest, ConnectivityEventsComeWithChangesAlone) {
  NetworkConnectionChecker::OnInternetConnected.Subscribe(&*runtime, Noting('+'));
  NetworkConnectionChecker::OnInternetDisconnected.Subscribe(&*runtime, Noting('-'));
  NetworkConnectionChecker::OnInternetChanged.Subscribe(&*runtime, Noting('.'));
  EXPECT_TRUE(NetworkConnectionChecker::IsConnectionReachable());
  EXPECT_TRUE(NetworkConnectionChecker::IsConnected());

  reachability->Force(NetworkReachability::NotReachable);
  RunFor(3);
  // The first known state counts as a change, so + comes before any loss. Three seconds offline
  // add just one pair.
  EXPECT_EQ(noted, "+.-.");

  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(2);
  NetworkConnectionChecker::SetInterCheckByPing(true);
  RunFor(2);
  EXPECT_FALSE(NetworkConnectionChecker::IsConnected()) << "there is no target that could answer";
}

// The token is taken by value and lives in the coroutine's frame across the wait; the string is
// only pointed to and must outlive it.
Routine CoWait(double seconds, std::stop_token cancellation, std::string* outcome) {
  *outcome += co_await TaskHelper::WaitTime(seconds, cancellation) ? "done " : "cancelled ";
}

TEST_F(TimersTest, AWaitEndsAtOnceIsCancelledOrIsStoppedByName) {
  std::stop_source cancellation;
  // A wait of 0 finishes inside the start call, before a frame has run.
  StaticCoroutineManager::StartCoroutineStatic(CoWait(0, {}, &noted));
  EXPECT_EQ(noted, "done ");

  StaticCoroutineManager::StartCoroutineStatic(CoWait(9, cancellation.get_token(), &noted));
  StaticCoroutineManager::StartCoroutineStatic(CoWait(1, {}, &noted), "named");
  // A stopped coroutine never resumes and writes nothing, whereas a cancelled wait resumes with
  // false and writes its word.
  StaticCoroutineManager::StopCoroutineStatic("named");
  cancellation.request_stop();
  RunFor(2);
  EXPECT_EQ(noted, "done cancelled ");
}

}  // namespace

}  // namespace Kavento::Faceton
