#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/core/types.h"

/// For developers: tools that prepare the catalogue's statistics. They work on files in the data folder, report to the
/// log as errors so that their lines always show, and are started from the settings in debug mode.
namespace Kavento::Faceton::CatalogueTools {

/// Numbers by picture key.
using CountTable = OrderedMap<std::string, int>;

/// Opens every picture that images_polygon_count_1.json lacks in the colouring scene, as if from `source`, and writes
/// images_polygon_count_2.json and images_colors_count_2.json after each. A picture that cannot be loaded is skipped.
/// Scenes come and go under it: run it on the global host.
Routine GetAllImagesPolygonCount(std::string source);
/// Writes the server's test catalogue to images.json, with the counts of images_polygon_count.json and
/// images_colors_count.json added. After a failed download it writes nothing.
Routine SetPolygonsAndColors();
/// Copies images.json to images2.json without the second colour list of any entry.
Routine RemoveColors();

/// What the last one does to a catalogue's text, whose entries hold no nested objects.
std::string WithoutSecondColors(std::string catalogue);

}  // namespace Kavento::Faceton::CatalogueTools
