#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "state/models/progress_images_model.h"

// The small picture of the player's progress that tiles show. A device keeps one size of it, by its power.

namespace Kavento::Faceton {

class AssetImage;
struct ImageModel;
struct PictureFile;

bool HasProgressScreenshot(const ImageModel& imageItem);

/// Captures the picture in its first step, and ends when the file is written or that has failed.
Routine SaveProgressScreenshotImage(AssetImage& picture);

/// Whether the picture's saved progress has no screenshot, a damaged one, or one of fewer fills, which a game ended
/// between the two leaves: a booster's save writes the progress at once, and the screenshot follows when the fills have
/// grown, or the one under way lands after it.
bool IsProgressScreenshotBehind(const ImageModel& imageItem);
/// Draws the screenshot again from saved progress, as the colouring screen would, on objects of the current scene
/// that no screen shows, and then tells the tiles. Ends when the file is written or that has failed.
Routine RedrawProgressScreenshot(std::shared_ptr<const ImageModel> imageItem, std::shared_ptr<const PictureFile> file,
                                 std::shared_ptr<const ProgressRecord> record);

}  // namespace Kavento::Faceton
