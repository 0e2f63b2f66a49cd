#pragma once

/// The categories that every library has, named after their GameEnums::ImageListMode. The others come from the server.
namespace Kavento::Faceton::CategoryIds {

inline constexpr char kGameEvent[] = "GameEvent";
inline constexpr char kNewImages[] = "NewImages";
inline constexpr char kBonuses[] = "Bonuses";
inline constexpr char kPopulars[] = "Populars";

}  // namespace Kavento::Faceton::CategoryIds
