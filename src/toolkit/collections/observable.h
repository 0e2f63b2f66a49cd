#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/service.h"

namespace Kavento::Faceton {

template <class... Value>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void UpdateView(const Value&... value) = 0;
};

/// Tells its observers of changes, with a value or without. An observer removes itself before it ends.
template <class... Value>
class AObservable : public IInitializable {
 public:
  void Initialize() override { _observers.clear(); }

  /// One that is added twice is told twice.
  void AddObserver(IObserver<Value...>* observer) { _observers.push_back(observer); }

  void RemoveObserver(IObserver<Value...>* observer) {
    const auto first = std::ranges::find(_observers, observer);
    if (first != _observers.end()) _observers.erase(first);
  }

 protected:
  virtual void UpdateObservers(const Value&... value) {
    for (auto* const observer : std::vector(_observers)) {
      if (observer && std::ranges::count(_observers, observer) > 0) observer->UpdateView(value...);
    }
  }

 private:
  std::vector<IObserver<Value...>*> _observers;
};

}  // namespace Kavento::Faceton
