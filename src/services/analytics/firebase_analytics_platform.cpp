/*
 * Converts each event's parameters to Firebase's value types at once and puts the event in a
 * queue, even when Firebase is ready, so that early and late events take one path. FirebaseInited
 * sets the flag that lets SendEvent empty the queue, and sends what has gathered until then.
 */
#include "services/analytics/firebase_analytics_platform.h"

#include "engine/core/log.h"

namespace Kavento::Faceton {
namespace {

using FirebaseValue = decltype(FirebaseParameter::Value);

std::string FirstCharacters(const std::string& text, int count) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so no character is
  // cut in half. With a count of 90, ninety starting bytes bring it to 0 and the ninety-first ends
  // the text.
  const auto startsExtraCharacter = [&count](unsigned char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
  return {text.begin(), std::ranges::find_if(text, startsExtraCharacter)};
}

struct ToFirebaseValue {
  FirebaseValue operator()(const std::string& text) const {
    return FirstCharacters(text, FirebaseAnalyticsPlatform::kMaxStringLengthParameter);
  }
  FirebaseValue operator()(uint32_t number) const { return std::to_string(number); }
  FirebaseValue operator()(std::integral auto number) const { return int64_t{number}; }
  FirebaseValue operator()(std::floating_point auto number) const { return double{number}; }
};

}  // namespace

void FirebaseAnalyticsPlatform::FirebaseInited() {
  _firebase->SetAnalyticsCollectionEnabled(true);
  _initialized = true;
  CheckWaitingList();
}

void FirebaseAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
  EventData& event = _waitingList.emplace_back(EventData{.Name = name});
  for (const auto& [key, value] : parameters) event.Parameters.push_back({key, std::visit(ToFirebaseValue(), value)});
  if (_initialized) CheckWaitingList();
}

void FirebaseAnalyticsPlatform::CheckWaitingList() {
  // The list is emptied before the first call, so an event added during the loop lands in a new
  // list instead of moving the one being walked.
  for (const EventData& event : std::exchange(_waitingList, {})) {
    Log::Catching([&] { _firebase->LogEvent(event.Name, event.Parameters); });
  }
}

}  // namespace Kavento::Faceton
