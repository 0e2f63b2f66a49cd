#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/core/service.h"

namespace Kavento {

/// Answers Injected<T> and runs the hooks of what it binds. The runtime has one for the process and one, its child,
/// for the loaded scene. An installer is a function that binds into a container; a later binding of a type wins.
class Container {
  struct Instance;

 public:
  class Binding {
   public:
    /// Creates the object when the container starts rather than at its first use. Implied by having a hook.
    Binding& AtOnce();
    /// Creates the object once per process: it answers from then on, and each container that binds it runs its hooks.
    Binding& Surviving();

   private:
    friend class Container;

    TypeId _type = nullptr;
    std::function<Instance()> _create;
    std::shared_ptr<Instance> _instance;
    bool _atOnce = false;
    bool _surviving = false;
    bool _creating = false;
    bool _initialized = false;
  };

  /// The new container is the live one until it is destroyed.
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  /// Runs the end hooks, then releases what it created, both newest first.
  ~Container();

  /// Binds T to a new `Concrete`.
  template <class T, class Concrete = T>
  Binding& Bind() {
    return Bind<T>([] { return std::make_shared<Concrete>(); });
  }

  /// Binds T to what `create` returns: a shared_ptr to own, or a reference to what someone else owns (a component).
  template <class T, class Factory>
  Binding& Bind(Factory create) {
    using Concrete = std::remove_reference_t<decltype(Pointee(create()))>;
    Binding& binding = Add(kTypeId<T>, [create = std::move(create)] { return Describe<T>(create()); });
    return kHasHooks<Concrete> ? binding.AtOnce() : binding;
  }

  template <class T, class Concrete>
  void BindInstance(std::shared_ptr<Concrete> instance) {
    Create(Bind<T>([instance] { return instance; }));
  }

  /// Binds what someone else owns. An Object stops answering when it ends; anything else must outlive the container.
  template <class T>
  void BindInstance(T& instance) {
    Create(Bind<T>([&instance]() -> T& { return instance; }));
  }

  /// Creates what is bound at once, in binding order.
  void CreateAtOnce();
  /// Does the same, then runs the start hooks that have not run yet.
  void Start();
  void Tick();

  void* Resolve(TypeId type);

 private:
  struct Instance {
    bool IsAlive() const { return !life || life->IsAlive(); }

    void* bound = nullptr;
    std::shared_ptr<void> owned;
    std::optional<Life> life;
    Service* service = nullptr;
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    IDisposable* disposable = nullptr;
  };

  template <class T>
  static constexpr bool kHasHooks =
      std::derived_from<T, IInitializable> || std::derived_from<T, ITickable> || std::derived_from<T, IDisposable>;

  template <class Concrete>
  static Concrete& Pointee(std::shared_ptr<Concrete>&&);
  template <class Concrete>
  static Concrete& Pointee(Concrete&);

  template <class T, class Concrete>
  static Instance Describe(Concrete& object) {
    Instance instance{.bound = static_cast<T*>(&object)};
    if constexpr (std::derived_from<Concrete, Object>) instance.life = object.GetLife();
    if constexpr (std::derived_from<Concrete, IInitializable>) instance.initializable = &object;
    if constexpr (std::derived_from<Concrete, ITickable>) instance.tickable = &object;
    if constexpr (std::derived_from<Concrete, IDisposable>) instance.disposable = &object;
    return instance;
  }

  template <class T, class Concrete>
  static Instance Describe(std::shared_ptr<Concrete>&& object) {
    Instance instance = Describe<T>(*object);
    if constexpr (std::derived_from<Concrete, Service>) instance.service = object.get();
    instance.owned = std::move(object);
    return instance;
  }

  Binding& Add(TypeId type, std::function<Instance()> create);
  Instance* Create(Binding& binding);
  std::vector<Binding*> CurrentBindings();

  Container* _parent;
  std::deque<Binding> _bindings;
  std::unordered_map<TypeId, Binding*> _byType;
  std::unordered_map<TypeId, std::shared_ptr<Instance>> _survivors;
  /// What ends with this container, oldest first.
  std::vector<std::shared_ptr<Instance>> _owned;
  bool _started = false;
};

}  // namespace Kavento
