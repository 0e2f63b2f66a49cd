#pragma once

namespace Kavento::Faceton {

/// Opens the rate-us dialog if a finished picture makes that due: at the remote counts of pictures completed with this
/// version of the game, three days apart at least. Returns whether it did.
bool OfferRateUs();

}  // namespace Kavento::Faceton
