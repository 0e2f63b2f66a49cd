#pragma once

#include <memory>
#include <optional>

#include "engine/core/routine.h"

namespace Kavento {

/// Lets a routine await what a callback is given. The callback may be called at once, twice (the first counts), or
/// after the routine has ended.
///
///   Reply<bool> signedIn;
///   cloud.SignIn(signedIn.Callback());
///   if (co_await signedIn) ...
template <class T>
class Reply : public Wait {
 public:
  Reply() = default;
  /// Gives up after `seconds` of scaled time; `co_await` then yields a T made of nothing.
  explicit Reply(double seconds) : _patience(seconds) {}

  Action<T> Callback() const {
    return [value = _value](T given) {
      if (!*value) value->emplace(std::move(given));
    };
  }

  bool IsOver() override { return _value->has_value() || (_patience && _patience->IsOver()); }
  T await_resume() { return std::move(*_value).value_or(T{}); }

 private:
  std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
  std::optional<Seconds> _patience;
};

}  // namespace Kavento
