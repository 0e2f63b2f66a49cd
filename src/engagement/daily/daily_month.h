#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {

bool IsSameMonth(DateTime a, DateTime b);
DateTime FirstOfMonth(DateTime date);
/// In the player's language.
std::string GetMonthName(int month);
/// How many of the daily pictures of that date's month are completed.
int GetFinishedDaysInMonth(const ImageMap& dailyImages, DateTime date);

}  // namespace Kavento::Faceton
