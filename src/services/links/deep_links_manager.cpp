/*
 * Takes links apart and acts on their query. `Initialize` routes the launch link and later ones
 * through the same handler, which passes an id on to be stored and then reports the link to
 * analytics. `Parse` is a separate, stricter reading that also yields scheme and host.
 */
#include "services/links/deep_links_manager.h"

#include "engine/core/string_utils.h"
#include "platform/app_links.h"
#include "services/analytics/analytics_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// Whatever else a link offers as an id is not stored, where it would displace a picture that is waiting.
bool IsPictureKey(std::string_view text) {
  // One to 19 decimal digits pass: "007" does, "-7" and an empty text do not.
  constexpr size_t kLongestKey = 19;
  return !text.empty() && text.size() <= kLongestKey && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

DeepLinksManager::DeepLinkData DeepLinksManager::DeepLinkData::Parse(std::string_view uri) {
  constexpr std::string_view kSchemeEnd = "://";
  const size_t schemeEnd = uri.find(kSchemeEnd);
  if (schemeEnd == uri.npos) return {};
  const std::string_view scheme = SplitViews(uri.substr(0, schemeEnd), ':').back();
  const std::string_view rest = uri.substr(schemeEnd + kSchemeEnd.size());
  const size_t hostEnd = rest.find('?');
  if (scheme.empty() || hostEnd == 0 || hostEnd == rest.npos) return {};

  DeepLinkData data{.Scheme = std::string(scheme), .Host = std::string(rest.substr(0, hostEnd))};
  for (std::string_view piece : SplitViews(rest.substr(hostEnd + 1), '&')) {
    // A piece needs exactly one "=" to count. If a name comes twice, the later value wins.
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() == 2) data.Parameters[parts[0]] = parts[1];
  }
  return data;
}

void DeepLinksManager::Initialize() {
  // A second call would subscribe again and report the launch link twice.
  if (std::exchange(_isListening, true)) return;
  AppLinks& links = Inject<AppLinks>();
  links.OnLinkReceived.Subscribe(this, &DeepLinksManager::OnReceiveDynamiLink);
  OnReceiveDynamiLink(links.LaunchLink());
}

void DeepLinksManager::OnReceiveDynamiLink(const std::string& link) {
  const std::vector<std::string> halves = Split(link, '?');
  // A link without a query, or with an empty one, is neither acted on nor reported.
  if (halves.size() < 2 || halves[1].empty()) return;

  const std::string& query = halves[1];
  std::string pictureId;
  std::string type;
  for (std::string_view piece : SplitViews(query, '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() < 2 || parts[1].empty()) continue;
    if (parts[0] == "type") type = parts[1];
    if (parts[0] == "id") {
      pictureId = parts[1];
      // Runs for each id in turn, while the report gets the last one, valid or not: "id=12&id=x"
      // stores 12 and reports x.
      UnhideBonusImage(pictureId);
    }
  }
  AnalyticsManager::LogDeepLinkOpen(query, pictureId, type);
}

void DeepLinksManager::UnhideBonusImage(const std::string& imageId) {
  if (!IsPictureKey(imageId)) return;
  // Stored before the event is raised, so that a listener can already read it.
  UserPrefsManager::SetString(GameEnums::UserPrefsKeys::unhide_bonus_image, imageId, true);
  OnBonusImageWaiting.Raise();
}

}  // namespace Kavento::Faceton
