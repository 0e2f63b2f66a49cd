/*
 * Derives a picture's dates and file names from its record; the screenshot methods choose a
 * variant by device power, and FileName builds each name from the key.
 */
#include "state/models/image_model.h"

#include "engine/core/string_utils.h"
#include "state/run_state.h"

namespace Kavento::Faceton {

using GameEnums::DevicePower;

// An empty or unreadable date gives the default one, so DailyComparer finds two such pictures
// equal.
DateTime ImageModel::DailyDate() const { return DateTime::Parse(dailyDate).value_or(DateTime()); }

std::int64_t ImageModel::UpdateDate() {
  // A key that is not a number leaves 0, and the next call parses it again.
  if (Timestamp <= 0) Timestamp = ParseNumber<std::int64_t>(Key).value_or(0);
  return Timestamp;
}

bool ImageModel::IsEasyGame() const { return std::ranges::count(Collections, "easygame") > 0; }

std::string ImageModel::GetScreenshot(DevicePower power) const {
  // Areas need both a picture that has them and a run that allows them.
  if (IsOutlined && RunState::AreasAvailable()) return GetOutlinedScreenshot(power);
  if (power == DevicePower::MEDIUM) return MediumImage();
  return power == DevicePower::LOW ? MiniImage() : Image();
}

std::string ImageModel::GetOutlinedScreenshot(DevicePower power) const {
  if (power == DevicePower::MEDIUM) return MediumOutlinedImage();
  return power == DevicePower::LOW ? MiniOutlinedImage() : OutlinedImage();
}

std::string ImageModel::GetCompletedScreenshot(DevicePower power) const {
  const std::string name = GetScreenshot(power);
  // At MEDIUM, ".medium.file" becomes ".mediumcompleted.file"; a ".preview.file" name contains no
  // "medium" and stays as it is.
  return power == DevicePower::LOW ? ReplaceAll(name, "mini", "minicompleted")
                                   : ReplaceAll(name, "medium", "mediumcompleted");
}

std::string ImageModel::FileName(std::string_view suffix) const { return ("images.images." + Key).append(suffix); }

}  // namespace Kavento::Faceton
