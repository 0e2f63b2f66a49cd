#pragma once

#include "shell/localization/ui_localization_text.h"
#include "state/models/localization_model.h"

namespace Kavento::Faceton {

/// Holds the texts that came with a banner or a news item, for the labels below its object.
class UIDynamicLocalizationManager : public Component {
 public:
  /// Gives the object these tables, in place of any it had, and localizes the labels below it.
  static UIDynamicLocalizationManager& Create(GameObject& gameObject, TextTables localization);

  /// The key itself when it has no text.
  std::string GetValue(std::string_view key) const;

 private:
  LocalizationModel _localization;
};

/// Shows a text from the nearest UIDynamicLocalizationManager above it or, without one, from the game's tables.
///
///   Localized<UIDynamicLocalizationText>(Theme::Label(tile, "Title", Theme::kRow), "title");
class UIDynamicLocalizationText : public UILocalizationTextAbstract {
 public:
  explicit UIDynamicLocalizationText(TextKey key, LocalizeOptions options = {})
      : UILocalizationTextAbstract(options), _key(std::move(key.Name)) {}

 protected:
  void Localize() override;

 private:
  std::string _key;
};

}  // namespace Kavento::Faceton
