#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/ui_localization.h"

namespace Kavento::Faceton {

enum class LettersType { NORMAL, UPPER, LOWER, FIRST_UPPER };

/// The key of a text, given as a LocalizationKey or as a string.
struct TextKey {
  TextKey(LocalizationKey key) : Name(LocalizationManager::GetKey(key)) {}
  TextKey(std::string name) : Name(std::move(name)) {}
  TextKey(const char* name) : Name(name) {}

  std::string Name;
};

struct LocalizeOptions {
  LettersType Type = LettersType::NORMAL;
  /// Puts remote values in place of their keys in square brackets.
  bool CheckConfig = false;
  /// Swaps left and right alignment for a language that reads from the right. A mirrored layout does that already.
  bool Alignment = false;
};

/// Localizes the label on its own object.
class UILocalizationTextAbstract : public UILocalizationAbstract {
 public:
  static std::string ProcessText(std::string_view text, LettersType type);

  Text& Label() const;

 protected:
  explicit UILocalizationTextAbstract(LocalizeOptions options) : _options(options) {}

  void Show(std::string_view text);
  void MirrorAlignment();

 private:
  LocalizeOptions _options;
  std::optional<TextAnchor> _authoredAlignment;
};

/// Shows the text of a key.
class UILocalizationText : public UILocalizationTextAbstract {
 public:
  explicit UILocalizationText(TextKey key, LocalizeOptions options = {})
      : UILocalizationTextAbstract(options), _key(std::move(key.Name)) {}

  /// Shows another key's text from now on.
  void SetKey(TextKey key);

 protected:
  void Localize() override { Show(LocalizationManager::GetValue(_key)); }

 private:
  std::string _key;
};

/// Every label reads rich text.
using UILocalizationRichText = UILocalizationText;

/// Shows the text of a key with arguments in place of its "{0}", "{1}" and so on.
class UILocalizationFormatText : public UILocalizationText {
 public:
  UILocalizationFormatText(TextKey key, std::vector<std::string> args, LocalizeOptions options = {})
      : UILocalizationText(std::move(key), options), _args(std::move(args)) {}

 protected:
  void Localize() override;

 private:
  std::vector<std::string> _args;
};

/// Mirrors the alignment of a label whose text is set by code.
class UILocalizationFont : public UILocalizationTextAbstract {
 public:
  UILocalizationFont() : UILocalizationTextAbstract({.Alignment = true}) {}

 protected:
  void Localize() override { MirrorAlignment(); }
};

/// Gives a label, or the label of a button or chip, the text of a key, and goes on with the same widget:
///
///   Localized(Theme::Label(panel, "Title", Theme::kTitle), LocalizationKey::settings).Flex();
///   dialog._get = Localized(Theme::PrimaryButton(panel, "Get"), "daily_boosters_btn_1");
template <class Localizer = UILocalizationText, class T>
Widget<T> Localized(Widget<T> widget, TextKey key, LocalizeOptions options = {}) {
  widget.template Part<Text>().template Add<Localizer>(std::move(key), options)->ForceLocalize();
  return widget;
}

}  // namespace Kavento::Faceton
