/*
 * Makes a signal's channel on first use and returns it thereafter.
 */
#include "engine/core/signal_bus.h"

namespace Kavento {

EventBase& SignalBus::Channel(TypeId signal, Factory create) {
  auto& channel = _channels[signal];
  if (!channel) channel.reset(create());
  return *channel;
}

}  // namespace Kavento
