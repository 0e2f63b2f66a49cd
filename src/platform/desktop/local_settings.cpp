/*
 * Turns services.json into the settings for the services and the answers of their local versions.
 * Load finds and reads the file, Parse splits it into sections, and each Section copies out the
 * settings that are present while noting every name it was asked for. Whatever was never asked for
 * ends up in Unknown and is logged by Load. A wrong type throws from deep inside, and Load then
 * falls back to the defaults for the whole file.
 */
#include "platform/desktop/local_settings.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/storage/json.h"

namespace Kavento {
namespace {

/// One object of the file. Reading leaves a value alone when the setting is absent, and throws when it has another
/// type. What it holds besides the settings read from it is Unknown.
class Section {
 public:
  // The section keeps a reference, so the parsed Json must outlive it. Parse holds both as locals,
  // with the Json declared first.
  Section(const Json& json, std::string path) : _json(json), _path(std::move(path)) {}

  Section Child(std::string_view name) const {
    // The answer is not needed: an absent object gives a section in which each setting is absent
    // too, so the defaults stand. Any other type throws.
    Has(name, &Json::IsObject, "an object");
    // The path grows with a dot at its end: the root's "" becomes "ads." and then "ads.max.", so
    // an unknown "sdk_kye" is reported as "ads.max.sdk_kye".
    return {_json[name], fmt::format("{}{}.", _path, name)};
  }

  /// The members that no read has asked for, by their path, in the file's order.
  void AddUnknown(std::vector<std::string>& unknown) const {
    for (const auto& [name, value] : _json.Members()) {
      // Call this after the last Read or Child on the section, or settings that are still to be
      // read are reported as unknown.
      if (!_read.contains(name)) unknown.push_back(_path + name);
    }
  }

  void Read(std::string_view name, bool& value) const {
    if (Has(name, &Json::IsBool, "true or false")) value = _json[name].AsBool();
  }

  // The constraint admits std::string as well as std::optional<std::string>, which the attribution
  // uses, and keeps bool out.
  template <std::constructible_from<std::string> Text>
  void Read(std::string_view name, Text& value) const {
    if (Has(name, &Json::IsString, "a text")) value = _json[name].AsString();
  }

  void Read(std::string_view name, std::vector<std::string>& values) const {
    Has(name, &Json::IsArray, "a list of texts");
    for (const Json& item : _json[name].Items()) {
      if (!item.IsString()) Refuse(name, "a list of texts");
      // The texts are added to what the list already holds; they do not replace it.
      values.push_back(item.AsString());
    }
  }

  const Json::Object& Members() const { return _json.Members(); }

  [[noreturn]] void Refuse(std::string_view name, std::string_view expected) const {
    throw FormatError(fmt::format("\"{}{}\" must be {}", _path, name, expected));
  }

 private:
  bool Has(std::string_view name, bool (Json::*hasType)() const, std::string_view expected) const {
    // The name is noted before the value is checked, so a setting that is null counts as known,
    // though it is treated as absent.
    _read.emplace(name);
    if (_json[name].IsNull()) return false;
    if (!(_json[name].*hasType)()) Refuse(name, expected);
    return true;
  }

  const Json& _json;
  std::string _path;
  mutable std::set<std::string, std::less<>> _read;
};

/// The service knows only texts, in which "1" is true.
std::string RemoteText(const Json& value) {
  if (value.IsBool()) return value.AsBool() ? "1" : "0";
  return value.IsString() || value.IsNull() ? value.AsString() : value.Text();
}

ConsentDialogState ReadConsent(const Section& ads) {
  std::string consent = "does_not_apply";
  ads.Read("consent", consent);
  if (consent == "does_not_apply") return ConsentDialogState::DoesNotApply;
  if (consent == "applies") return ConsentDialogState::Applies;
  if (consent == "unknown") return ConsentDialogState::Unknown;
  // No return follows, because Refuse always throws. A misspelt consent therefore costs the whole
  // file, not just this setting.
  ads.Refuse("consent", R"("applies", "does_not_apply" or "unknown")");
}

void ReadAds(const Section& ads, ServicesFile& file) {
  ads.Read("fill", file.Local.AdFill);
  ads.Read("bidding_url", file.Services.BiddingUrl);
  file.Local.Consent = ReadConsent(ads);

  const Section max = ads.Child("max");
  max.Read("sdk_key", file.Services.Max.ApplovinSdkKey);
  max.Read("banner", file.Services.Max.BannerKey);
  max.Read("interstitial", file.Services.Max.InterstitialKey);
  max.Read("rewarded", file.Services.Max.RewardedKey);
  max.Read("test_devices", file.Services.Max.TestDevices);
  max.Read("verbose_logging", file.Services.Max.EnableVerboseLogging);
  max.Read("muted", file.Services.Max.IsMuted);

  const Section waterfall = ads.Child("waterfall");
  waterfall.Read("high", file.Services.Waterfall.InterHigh);
  waterfall.Read("mid", file.Services.Waterfall.InterMid);
  waterfall.Read("low", file.Services.Waterfall.InterLow);

  // The ads section is asked after both Child calls, which mark "max" and "waterfall" as read.
  ads.AddUnknown(file.Unknown);
  max.AddUnknown(file.Unknown);
  waterfall.AddUnknown(file.Unknown);
}

void ReadAttribution(const Section& attribution, ServicesFile& file) {
  attribution.Read("app_token", file.Services.Attribution.AppToken);
  attribution.Read("url_domains", file.Services.Attribution.UrlDomains);
  attribution.Read("facebook_app_id", file.Services.Attribution.FacebookAppId);
  // From here on the values are what the local service answers, not how it is set up. An absent
  // network stays "Organic".
  attribution.Read("network", file.Local.Attribution.Network);
  attribution.Read("campaign", file.Local.Attribution.Campaign);
  attribution.Read("creative", file.Local.Attribution.Creative);
  attribution.AddUnknown(file.Unknown);
}

}  // namespace

ServicesFile ServicesFile::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  // A Section expects an object, and for the root there is no parent whose Child would have
  // checked it.
  if (!json.IsObject()) throw FormatError("it must hold one JSON object");

  const Section root(json, "");
  ServicesFile file;
  root.Read("content_servers", file.Services.ContentServers);
  root.Read("facebook_page_id", file.Services.FacebookPageId);
  root.Read("notifications", file.Local.Notifications);
  // The keys below "remote" are free, so none of them is reported as unknown. The loop runs over
  // the Json itself, not over the temporary Section.
  for (const auto& [key, value] : root.Child("remote").Members()) file.Local.Remote[key] = RemoteText(value);
  const Section ads = root.Child("ads");
  const Section attribution = root.Child("attribution");
  // The two sections above are taken first, so that their names count as read here.
  root.AddUnknown(file.Unknown);
  ReadAds(ads, file);
  ReadAttribution(attribution, file);
  return file;
}

ServicesFile ServicesFile::Load(const Path& folder) {
  const Path path = folder / kFileName;
  try {
    // A missing file is an ordinary case and leaves no line in the log.
    if (!Files::Found(path)) return {};
    ServicesFile file = Parse(Files::ReadText(path));
    if (!file.Unknown.empty()) {
      Log::Error(fmt::format("The file {} holds settings that the game does not know, and ignores: \"{}\".",
                             path.string(), Join(file.Unknown, "\", \"")));
    }
    return file;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The file {} is damaged: {}. Using the default settings.", path.string(), error.what()));
    // Nothing that was read before the error survives: a wrong type under "ads" also drops a
    // correct "remote".
    return {};
  }
}

}  // namespace Kavento
