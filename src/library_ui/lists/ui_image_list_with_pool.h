#pragma once

#include <string>

#include "engine/core/injected.h"
#include "engine/scene/component.h"
#include "state/models/image_model.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class ScrollViewWithPool;

/// The base of every page that shows a pooled list of pictures.
class UIImageListWithPool : public Component {
 public:
  /// Replaces its pictures, at once. The scroll position stays as far as it can.
  virtual void InitializeDict(const std::string& listType, const ImageMap& items);

  ScrollViewWithPool& Pool() const { return *_scrollViewPool; }

 protected:
  Injected<SignalBus> _signalBus;

  Handle<ScrollViewWithPool> _scrollViewPool;
};

}  // namespace Kavento::Faceton
