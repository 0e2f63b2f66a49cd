/*
 * Reports that the step was shown and finishes it in the same call, so the close callback runs
 * before Show returns.
 */
#include "library_ui/consent/idfa_checker.h"

#include "engine/scene/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {

void IDFAChecker::Show(Action<> closeCallback) {
  _closeCallback = std::move(closeCallback);
  AnalyticsManager::AppIDFAShown();
  OnAcceptIDFA();
}

void IDFAChecker::OnAcceptIDFA() {
  // Emptying the field first means that a second pass through here has no callback left to run.
  AdvancedMethods::SafeInvoke(std::exchange(_closeCallback, {}));
  Owner().Destroy();
}

void IDFAChecker::RequestIdfaPermissionCallback(std::string_view value) {
  AnalyticsManager::AppIDFAPermissionAction(value);
  OnAcceptIDFA();
}

}  // namespace Kavento::Faceton
