/*
 * Queues a background job that deletes the .mp4 files in the data folder.
 */
#include "coloring_ui/capture/video_recorder.h"

#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

void VideoRecorder::Initialize() {
  Workers::Enqueue([folder = Inject<Folders>().Data] {
    for (const Path& video : Files::List(folder, ".mp4")) {
      // Caught for each file, so that one which cannot be deleted does not keep the rest.
      try {
        Files::Delete(video);
      } catch (const FileError& error) {
        DebugManager::LogException(error);
      }
    }
  });
}

}  // namespace Kavento::Faceton
