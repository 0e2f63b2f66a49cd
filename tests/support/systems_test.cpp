/*
 * Binds storage, network and audio into a runtime's container for tests, and builds silent WAV
 * data for them to play. Folders are placed under the root before the store takes its paths from
 * them. The fixture binds everything in its constructor, then listens to the audio output to note
 * what was played.
 */
#include "support/systems_test.h"

namespace Kavento {

/// Only a stalled server makes a test wait this long; a test that stalls one on purpose may lower it.
constexpr std::chrono::seconds kPatience{3};

void BindTestSystems(Container& services, const Path& root) {
  const auto folders = std::make_shared<Folders>("faceton");
  folders->PlaceUnder(root);
  services.BindInstance<Folders>(folders);
  services.BindInstance<KeyValueStore>(
      std::make_shared<KeyValueStore>(folders->Config, folders->Data / Folders::kBatchRecord));
  // The store is given its end of frame here, and told whether the application is still loading.
  Runtime::Current().On(FramePhase::End).Subscribe(&Runtime::Current(), [] {
    Inject<KeyValueStore>().EndFrame(Inject<Application>().IsLoading);
  });

  const auto reachability = std::make_shared<Reachability>();
  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  services.BindInstance<Reachability>(reachability);

  const auto http = std::make_shared<HttpClient>();
  http->Patience = kPatience;
  http->Allows = [](const HttpRequest& request) { return request.Url.find("://127.0.0.1") != std::string::npos; };
  services.BindInstance<HttpClient>(http);
  services.Bind<AudioOutput>();
}

SystemsTest::SystemsTest() { InstallSystems(); }

void SystemsTest::InstallSystems() {
  BindTestSystems(Services(), home.Root());
  audio->OnPlayed.Subscribe(&*runtime, [this](const AudioClip& clip) { played.push_back(clip.Name); });
}

// Ends the runtime while the folder, the injected members and `played` still exist; the base
// class's destructor would come too late.
SystemsTest::~SystemsTest() { runtime.reset(); }

Bytes SilentWave(double seconds) {
  // The 36 bytes are those between the RIFF size field and the samples.
  constexpr uint32_t kRate = 8000, kHeaderSize = 36, kFormatSize = 16;
  constexpr uint16_t kPcm = 1, kMono = 1, kSampleSize = 2, kSampleBits = 16;
  // Cuts off a part of a sample: 0.5 seconds gives 4000 samples, or 8000 bytes.
  const uint32_t dataSize = static_cast<uint32_t>(seconds * kRate) * kSampleSize;
  Bytes wave;
  // A number takes as many bytes as its type has, so the uint16_t constants must keep that type.
  const auto put = [&wave](std::string_view tag, auto... numbers) {
    wave.insert(wave.end(), tag.begin(), tag.end());
    (std::ranges::copy(std::bit_cast<std::array<uint8_t, sizeof numbers>>(numbers), std::back_inserter(wave)), ...);
  };
  put("RIFF", kHeaderSize + dataSize);
  put("WAVEfmt ", kFormatSize, kPcm, kMono, kRate, kRate * kSampleSize, kSampleSize, kSampleBits);
  put("data", dataSize);
  // The bytes added are zero, which is silence in 16-bit PCM.
  wave.resize(wave.size() + dataSize);
  return wave;
}

}  // namespace Kavento
