#pragma once

namespace Kavento::Faceton {

/// Opens the share sheet with an invitation to the game.
void ShareApp();

}  // namespace Kavento::Faceton
