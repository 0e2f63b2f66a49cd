#pragma once

#include <string_view>

/// The keys of the settings store that carry the main menu's scroll positions from one of its scenes to the next.
namespace Kavento::Faceton::SavedScrollKeys {

inline constexpr std::string_view kLibrary = "SaveScrollPos";
inline constexpr std::string_view kMyWorks = "SaveWorkedScrollPos";
/// 1 while the banners are scrolled out of the way.
inline constexpr std::string_view kTopBanner = "TopBannerCurrentPage";
inline constexpr std::string_view kAll[] = {kLibrary, kMyWorks, kTopBanner};

/// 1 when a new session has begun since they were written.
inline constexpr std::string_view kOutdated = "NeedDeleteSavedScrollPos";

}  // namespace Kavento::Faceton::SavedScrollKeys
