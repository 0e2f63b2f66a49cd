#pragma once

namespace Kavento {

/// The name under which the phone, its store and the ad servers know the game.
inline constexpr char kPackageName[] = "io.kavento.faceton";

}  // namespace Kavento
