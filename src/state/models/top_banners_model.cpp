/*
 * Tells whether a banner may be shown now, parsing its version bounds from text at each call.
 */
#include "state/models/top_banners_model.h"

#include "engine/core/log.h"
#include "engine/storage/format_error.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {
namespace {

AppVersion ParseBound(const std::string& text) {
  if (const auto version = AppVersion::Parse(text)) return *version;
  // The result is not kept, so a bad bound is logged again at each evaluation.
  DebugManager::LogException(
      FormatError(fmt::format("The version bound \"{}\" of a top banner is no version", Log::Escaped(text))));
  return AppVersion::Running();
}

}  // namespace

AppVersion TopBannersModel::TopBannerModel::GetMinAppVersion() const { return ParseBound(MinAppVersion.Value()); }

AppVersion TopBannersModel::TopBannerModel::GetMaxAppVersion() const { return ParseBound(MaxAppVersion.Value()); }

bool TopBannersModel::TopBannerModel::IsAvailable() const {
  const DateTime now = DateTime::UtcNow();
  const AppVersion running = AppVersion::Running();
  // Both ends are inclusive. The tests stop at the first failure, so here a bound is parsed, and a
  // bad one logged, only for a banner within its dates.
  return now >= StartShowTime && now <= EndShowTime && running >= GetMinAppVersion() && running <= GetMaxAppVersion();
}

}  // namespace Kavento::Faceton
