#pragma once

#include <string>

/// What the ad stack keeps in the settings store. Every write is saved at once.
namespace Kavento::Faceton::PlayerPrefsData {

/// Impressions over the life of the installation.
int TotalIntersCount();
void SetTotalIntersCount(int count);
int TotalRewardedVideosCount();
void SetTotalRewardedVideosCount(int count);

std::string AnalyticsUserId();
void SetAnalyticsUserId(std::string_view id);
/// As JSON text.
std::string AttributionData();
void SetAttributionData(std::string_view json);

}  // namespace Kavento::Faceton::PlayerPrefsData
