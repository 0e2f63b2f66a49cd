/*
 * Asks the bidding server which ad units to load and passes its reply on as an AdsConfig. The
 * request is first gathered as JSON, which an observer can read, and then flattened into a form
 * and posted. The routine waits for the transfer or the deadline, and ReadReply turns the outcome
 * into a configuration, which is empty after a failure.
 */
#include "ads/bidding/ads_config_requester.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/net/http_client.h"
#include "engine/storage/json.h"
#include "platform/app_package.h"
#include "platform/service_settings.h"

namespace Kavento::Faceton::AdsConfigRequester {
namespace {

// Keeps "no ad" apart from an ad whose revenue is 0.
constexpr int kNoPrice = -1;
constexpr size_t kReplySizeLimit = 1 << 20;

int PriceInMicros(const OptionalAdInfo& ad) {
  if (!ad) return kNoPrice;
  // NaN passes through std::clamp unchanged, and converting it to int is undefined, so it is
  // caught first.
  if (std::isnan(ad->Revenue)) return 0;
  using Limits = std::numeric_limits<int>;
  // The clamp keeps the conversion within int: a product of 3,000,000,000 becomes 2,147,483,647.
  // Fractions are cut off.
  return static_cast<int>(std::clamp<double>(ad->Revenue * kMicrosPerUnit, Limits::min(), Limits::max()));
}

Json FieldsOf(const BidRequest& request) {
  const AdInfo previous = request.PrevAdInfo.value_or(AdInfo());
  Json fields = Json::Object{
      {"price", PriceInMicros(request.PrevAdInfo)},
      {"dcount", request.SessionCount},
      {"tcount", request.TotalCount},
      {"bidprice", PriceInMicros(request.MediatorAdInfo)},
      {"firebase_uid", request.Uid},
      {"type", request.Type == AdType::Rewarded ? "reward" : "inter"},
      {"currency", previous.Currency.empty() ? kDefaultCurrency : previous.Currency},
      {"last_impression_placement", previous.ADUnitIdentifier},
      {"last_impression_source", previous.Platform},
      {"last_impression_net", previous.NetworkName},
      {"partner", request.UserSource ? Json(*request.UserSource) : Json()},
      {"platform", "android"},
      {"bundle", kPackageName},
      {"bidnet", request.MediatorAdInfo.value_or(AdInfo()).NetworkName},
  };
  // The server chooses these names, so none may take the place of a field that is there.
  for (const AdsParamConfig& param : request.PrevAdsConfig.Params) {
    // A parameter named "price" is skipped because that field exists. Of two parameters with the
    // same name the first wins, since the second finds it already set.
    if (param.Sb && !param.Name.empty() && !fields.Find(param.Name)) fields.Set(param.Name, param.Value);
  }
  return fields;
}

HttpFields ToForm(const Json& fields) {
  HttpFields form;
  for (const auto& [name, value] : fields.Members()) {
    // Form values are text, so integers such as the counts are written out as JSON text, while the
    // rest is read as strings.
    form.emplace_back(name, value.IsInteger() ? value.Text() : value.AsString());
  }
  return form;
}

AdsConfig ReadReply(const HttpResponse& response, const Action<const std::string&>& observer) {
  const std::string text = response.Succeeded() ? response.Text()
                                                : fmt::format("Remote error: {} {}. See logs for details",
                                                              response.Status, EnumName(response.Result));
  // The observer also hears of failures, but the error text is never parsed.
  if (observer) observer(text);
  return response.Succeeded() ? AdsConfig::Parse(text) : AdsConfig();
}

}  // namespace

Routine GetAdsConfig(BidRequest request, Action<AdsConfig> onReply) {
  const std::string url = Inject<ServiceSettings>().BiddingUrl;
  // A made-up failed response sends this case through ReadReply as well, so the reply observer is
  // told and onReply gets an empty configuration. OnAdRequest is not called, since nothing is
  // sent.
  if (url.empty()) co_return onReply(ReadReply({.Result = HttpResult::ConnectionError}, request.OnAdResponse));

  const Json fields = FieldsOf(request);
  if (request.OnAdRequest) request.OnAdRequest(fields.Text());

  const double deadline = Time::UnscaledGameNow() + kTimeoutSeconds;
  const auto transfer = Inject<HttpClient>().Send({.Url = url, .Form = ToForm(fields), .SizeLimit = kReplySizeLimit});
  // The routine pauses here, which is why the request is taken by value: its observer is still
  // needed afterwards. The lambda may capture by reference because the locals live on in the
  // routine's frame.
  co_await WaitUntil([&] { return transfer->IsDone() || Time::UnscaledGameNow() > deadline; });
  onReply(ReadReply(transfer->Response(), request.OnAdResponse));
}

}  // namespace Kavento::Faceton::AdsConfigRequester
