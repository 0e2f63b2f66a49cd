#pragma once

#include "content/library/sources.h"

namespace Kavento::Faceton {

/// One contact sheet of drawings: SVG files, or names as Sources::LoadDrawing takes them.
void WriteDraftSheet(const std::filesystem::path& source, const std::vector<std::string>& drawings,
                     const std::filesystem::path& file);

/// Contact sheets of every picture among the built assets, as pictures_01.png and so on.
void WriteLibrarySheets(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace Kavento::Faceton
