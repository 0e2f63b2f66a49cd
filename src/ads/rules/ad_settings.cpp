/*
 * Passes the data-processing options to a static Java method, with or without a country and a
 * state. Both forms go through `Send`, which catches a `JavaError`, so the caller is not told of a
 * failure.
 */
#include "ads/rules/ad_settings.h"

#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "platform/java_bridge.h"

namespace Kavento::Faceton::AdSettings {
namespace {

void Send(const JavaArguments& arguments) {
  try {
    Inject<JavaBridge>().CallStatic(JavaClasses::kAdSettings, "setDataProcessingOptions", arguments);
  } catch (const JavaError& error) {
    Log::Error(error.what());
  }
}

}  // namespace

void SetDataProcessingOptions(const std::vector<std::string>& options) { Send({options}); }

void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  Send({options, country, state});
}

}  // namespace Kavento::Faceton::AdSettings
