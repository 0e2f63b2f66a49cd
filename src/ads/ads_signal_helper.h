#pragma once

#include "engine/core/service.h"
#include "engine/core/signal_bus.h"

namespace Kavento::Faceton {

/// The ad controller's way to the signal bus. A surviving service.
class AdsSignalHelper : public Service, public IInitializable {
 public:
  static inline Handle<AdsSignalHelper> Instance;

  void Initialize() override { Instance = this; }
  Kavento::SignalBus& SignalBus() const { return *_signalBus; }

 private:
  Injected<Kavento::SignalBus> _signalBus;
};

}  // namespace Kavento::Faceton
