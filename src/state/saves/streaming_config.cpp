/*
 * Reads the JSON list of shipped files, falling back to an empty one, under which SaveFiles finds
 * no shipped default.
 */
#include "state/saves/streaming_config.h"

#include "engine/core/injected.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_record.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

StreamingConfig StreamingConfig::Load() {
  try {
    const std::string text = Files::ReadText(Inject<Folders>().Assets / "StreamingConfig.json");
    return ParseJson<StreamingConfig>(text).value_or(StreamingConfig());
  } catch (const std::exception& error) {
    DebugManager::LogErrorFormat("The list of shipped files cannot be read: {}", error.what());
    // SaveFiles keeps this empty list like a loaded one, so the same object never retries the
    // read.
    return {};
  }
}

}  // namespace Kavento::Faceton
