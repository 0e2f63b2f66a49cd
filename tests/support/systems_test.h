#pragma once

#include "engine/audio/audio_output.h"
#include "engine/net/http_client.h"
#include "engine/net/reachability.h"
#include "engine/storage/folders.h"
#include "engine/storage/key_value_store.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace Kavento {

/// Binds Folders (all below `root`, with the build's assets), KeyValueStore, Reachability (online), AudioOutput and an
/// HttpClient that reaches this machine alone and lets frames wait for it. The same root again is the next launch.
void BindTestSystems(Container& services, const Path& root);

/// A runtime with storage, network and audio.
class SystemsTest : public RuntimeTest {
 public:
  SystemsTest();
  ~SystemsTest() override;

  TemporaryFolder home;
  Injected<Folders> folders;
  Injected<KeyValueStore> store;
  Injected<HttpClient> http;
  Injected<Reachability> reachability;
  Injected<AudioOutput> audio;
  /// The names of the sounds and music that have started.
  std::vector<std::string> played;

 protected:
  /// For a runtime that takes the place of the first.
  void InstallSystems();
};

/// A WAV file of that length.
Bytes SilentWave(double seconds);

}  // namespace Kavento
