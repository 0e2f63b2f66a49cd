/*
 * Looks up a language's texts and lets a forced update override the version check.
 */
#include "state/models/localization_model.h"

namespace Kavento::Faceton {

bool LocalizationModel::NeedUpdate(std::int64_t version) {
  // The flag is cleared as it is read; when it was set, the versions are not compared.
  return std::exchange(ForceUpdate, false) || DBModel::NeedUpdate(version);
}

const TextTable* LocalizationModel::GetLocalization(const std::string& language) const {
  const auto table = Localization.find(language);
  // Points into Localization, which keeps ownership.
  return table == Localization.end() ? nullptr : &table->second;
}

}  // namespace Kavento::Faceton
