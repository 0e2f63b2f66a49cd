#pragma once

#include "engine/core/routine.h"

// The small picture of the player's progress that tiles show. A device keeps one size of it, by its power.

namespace Kavento::Faceton {

class AssetImage;
struct ImageModel;

bool HasProgressScreenshot(const ImageModel& imageItem);

/// Captures the picture in its first step, and ends when the file is written or that has failed.
Routine SaveProgressScreenshotImage(AssetImage& picture);

}  // namespace Kavento::Faceton
