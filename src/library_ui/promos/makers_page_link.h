#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Opens the maker's page in the social network's own app or, when that does not take over, in the browser.
class MakersPageLink : public Component {
 public:
  /// `address` is for the browser. Ignored while an earlier call still waits for the app.
  void Open(std::string address);

 private:
  void OnApplicationPause(bool paused) override { _leftApp |= paused; }
  Routine CoOpen(std::string address);

  RoutineHandle _opening;
  bool _leftApp = false;
};

}  // namespace Kavento::Faceton
