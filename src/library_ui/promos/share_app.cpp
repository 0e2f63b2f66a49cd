/*
 * Puts the invitation together from localized texts and passes it to the share sheet. Remote
 * config values are filled in before trimming, so blanks they leave at the ends go too.
 */
#include "library_ui/promos/share_app.h"

#include "engine/core/string_utils.h"
#include "platform/share_sheet.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localization_wrapper.h"

namespace Kavento::Faceton {

void ShareApp() {
  using LocalizationManager::GetValue;
  const std::string text = ILocalizationWrapper::ReplaceRemoteConfigValues(GetValue("sharing_text_new"));
  Inject<ShareSheet>().Share({.Text = std::string(Trim(text)), .Subject = GetValue("sharing_subject")});
}

}  // namespace Kavento::Faceton
