#pragma once

#include "engine/core/object.h"

namespace Kavento {

class Input;

/// Posts the window system's events to the input, in every frame. The application binds one beside its window.
class EventPump : public Object {
 public:
  explicit EventPump(Input& input);
  ~EventPump() override;
};

}  // namespace Kavento
