#pragma once

#include <string_view>

#include "engine/core/types.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// The step that asks for the permission to track. This platform has no such prompt, so it shows nothing, and accepts
/// at once. It owns its object, and destroys it when it is done.
class IDFAChecker : public Component {
 public:
  static constexpr char PrefabName[] = "IDFAPage";
  static constexpr bool ATTSuccess = true;
  static constexpr bool NeedToOpen() { return false; }

  void Show(Action<> closeCallback);
  void OnAcceptIDFA();
  /// The platform's answer: "true" when tracking is allowed.
  void RequestIdfaPermissionCallback(std::string_view value);

 private:
  Action<> _closeCallback;
};

}  // namespace Kavento::Faceton
