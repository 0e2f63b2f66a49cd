#include "engine/core/container.h"

#include "engine/core/log.h"

namespace Kavento {
namespace {

Container* liveContainer = nullptr;

}  // namespace

void* ResolveBinding(TypeId type) { return liveContainer ? liveContainer->Resolve(type) : nullptr; }

Container::Binding& Container::Binding::AtOnce() {
  _atOnce = true;
  return *this;
}

Container::Binding& Container::Binding::Surviving() {
  _surviving = true;
  return *this;
}

Container::Container(Container* parent) : _parent(parent) { liveContainer = this; }

Container::~Container() {
  for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
    const Instance* instance = binding->_instance.get();
    if (binding->_initialized && instance->disposable && instance->IsAlive()) {
      Log::Catching([&] { instance->disposable->Dispose(); });
    }
  }
  for (Binding& binding : _bindings) binding._create = nullptr;
  while (!_owned.empty()) {
    const auto instance = std::move(_owned.back());
    _owned.pop_back();
    if (instance->service) instance->service->Expire();
    instance->bound = nullptr;
    instance->owned.reset();
  }
  liveContainer = _parent;
}

void Container::CreateAtOnce() {
  for (Binding* binding : CurrentBindings()) {
    if (binding->_atOnce) Log::Catching([&] { Create(*binding); });
  }
}

void Container::Start() {
  if (std::exchange(_started, true)) return;
  CreateAtOnce();
  for (Binding* binding : CurrentBindings()) {
    const Instance* instance = binding->_instance.get();
    if (!instance || std::exchange(binding->_initialized, true)) continue;
    if (instance->initializable && instance->IsAlive()) Log::Catching([&] { instance->initializable->Initialize(); });
  }
}

void Container::Tick() {
  for (std::size_t index = 0; index < _bindings.size(); ++index) {
    const Instance* instance = _bindings[index]._instance.get();
    if (_bindings[index]._initialized && instance->tickable && instance->IsAlive()) {
      Log::Catching([&] { instance->tickable->Tick(); });
    }
  }
}

void* Container::Resolve(TypeId type) {
  const Instance* instance = nullptr;
  if (const auto binding = _byType.find(type); binding != _byType.end()) {
    instance = Create(*binding->second);
  } else if (_parent) {
    return _parent->Resolve(type);
  } else if (const auto survivor = _survivors.find(type); survivor != _survivors.end()) {
    instance = survivor->second.get();
  }
  return instance && instance->IsAlive() ? instance->bound : nullptr;
}

Container::Binding& Container::Add(TypeId type, std::function<Instance()> create) {
  Binding& binding = _bindings.emplace_back();
  binding._type = type;
  binding._create = std::move(create);
  _byType[type] = &binding;
  _started = false;
  return binding;
}

Container::Instance* Container::Create(Binding& binding) {
  if (binding._instance || binding._creating || !binding._create) return binding._instance.get();

  Container& owner = binding._surviving && _parent ? *_parent : *this;
  if (binding._surviving) binding._instance = owner._survivors[binding._type];
  if (binding._instance) return binding._instance.get();

  // A factory that throws is not tried again, and one that asks for its own type gets nothing.
  binding._creating = true;
  binding._instance = std::make_shared<Instance>(binding._create());
  binding._creating = false;
  owner._owned.push_back(binding._instance);
  if (binding._surviving) owner._survivors[binding._type] = binding._instance;
  return binding._instance.get();
}

std::vector<Container::Binding*> Container::CurrentBindings() {
  std::vector<Binding*> bindings;
  for (Binding& binding : _bindings) {
    if (_byType.at(binding._type) == &binding) bindings.push_back(&binding);
  }
  return bindings;
}

}  // namespace Kavento
