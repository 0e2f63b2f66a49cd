#pragma once

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The texts of one language, by key.
using TextTable = OrderedMap<std::string, std::string>;
/// Tables by language.
using TextTables = OrderedMap<std::string, TextTable>;

/// The texts of the game, or of one banner, news item or event.
struct LocalizationModel : DBModel {
  static std::string FileName(const std::string& language) { return "Localization_" + language + ".save"; }

  bool CheckValid() const override { return !Localization.empty(); }
  /// A forced update is answered once.
  bool NeedUpdate(std::int64_t version) override;

  /// Null for a language that has no table.
  const TextTable* GetLocalization(const std::string& language) const;
  void SetForceUpdate() { ForceUpdate = true; }

  bool ForceUpdate = false;
  TextTables Localization;

  RECORD(LocalizationModel, (DBModel), ForceUpdate, Localization)
};

}  // namespace Kavento::Faceton
