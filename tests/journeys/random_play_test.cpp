/*
 * Plays the game at random from a seed, against a local content server, and fails with the seed
 * and the end of the trail, so that a run can be repeated. Environment variables choose the seeds
 * and the number of actions.
 */
#include "platform/service_settings.h"
#include "support/game/random_player.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

/// Each seed is one installation, launched a few times.
class RandomPlayJourney : public GameTest {
 protected:
  static constexpr int kLaunches = 2;

  void PlayOneLaunch(uint64_t seed, int actions) {
    LoopbackServer server;
    server.ServeFolder(ContentFolder() / "server");
    Inject<ServiceSettings>().ContentServers = {server.Url()};
    RandomPlayer random(*this, seed, trail);
    random.ChooseCircumstances();
    Launch();
    random.Play(actions);
    std::cout << fmt::format("{} actions played\n", random.ActionsTaken());
  }

  // Declared before the trail, whose path is built from it.
  TemporaryFolder scratch;
  const Path trail = scratch / "trail";
};

TEST_F(RandomPlayJourney, NothingBreaksAndTheBackKeyAlwaysLeadsToTheLibrary) {
  const int firstSeed = NumberFromEnvironment("FACETON_SEED", 1);
  const int seeds = NumberFromEnvironment("FACETON_SEEDS", 1);
  const int actions = NumberFromEnvironment("FACETON_ACTIONS", 800);
  const DateTime start = clock.UtcNow();

  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    // Every seed starts at the same time and with a fresh home, which its launches then share.
    clock.SetUtcNow(start);
    ReplaceHome();
    for (int launch = 0; launch < kLaunches; ++launch) {
      // Gives each launch its own random sequence: seed 3 plays 6 and 7, with 400 of 800 actions
      // each.
      ASSERT_EQ(TryEarlierRun([&] { PlayOneLaunch(seed * kLaunches + launch, actions / kLaunches); }), RunEnd::Passed)
          << fmt::format("FACETON_SEED={} FACETON_ACTIONS={}\n", seed, actions) << RandomPlayer::EndOfTrail(trail);
    }
  }
}

}  // namespace
}  // namespace Kavento::Faceton
