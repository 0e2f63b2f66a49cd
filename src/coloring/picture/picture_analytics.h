#pragma once

namespace Kavento::Faceton {

class AssetImage;

/// What the analytics hear of a picture, and the milestones that they hear of once in an installation.
namespace PictureAnalytics {

void LogStart(AssetImage& picture);
void LogCompletion(AssetImage& picture);
void LogLeave(AssetImage& picture);

/// For a fill, before it is entered in the progress index.
void LogFirstPolygon();
void LogFirstColor();
/// The first and the second picture to pass one third, and two thirds.
void LogProgressMilestones(const AssetImage& picture);

}  // namespace PictureAnalytics
}  // namespace Kavento::Faceton
