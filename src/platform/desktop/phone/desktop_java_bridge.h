#pragma once

#include <map>
#include <memory>

#include "engine/core/service.h"
#include "platform/java_bridge.h"

namespace Kavento {

/// One use of the bridge: a method, a constructor ("new") or a field.
struct JavaCall {
  /// Throws JavaError when the argument is missing or has another type.
  template <class T>
  const T& Argument(size_t index) const {
    const T* const value = index < Arguments.size() ? std::get_if<T>(&Arguments[index]) : nullptr;
    if (!value) Refuse(index);
    return *value;
  }

  [[noreturn]] void Refuse(size_t index) const;

  std::string ClassName;
  std::string Member;
  JavaArguments Arguments;
};

/// Looks members up by name in a table, which `DefineAndroidClasses` fills. Bound in the process container, also as
/// `JavaBridge`.
class DesktopJavaBridge : public Service, public JavaBridge {
 public:
  using Body = std::function<JavaValue(const JavaCall&)>;

  /// Replaces an earlier definition. The body takes the call and gives a value, or gives nothing.
  template <class Function>
  void Define(std::string_view className, std::string_view member, Function body) {
    _members[{std::string(className), std::string(member)}] = [body](const JavaCall& call) -> JavaValue {
      if constexpr (std::is_void_v<decltype(body(call))>) {
        body(call);
        return {};
      } else {
        return body(call);
      }
    };
  }

  /// A member that always gives the same and does nothing.
  void DefineConstant(std::string_view className, std::string_view member, JavaValue value = {});

  JavaObject New(std::string_view className, const JavaArguments& arguments) override;
  JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
  JavaValue Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments) override;
  JavaValue GetStatic(std::string_view className, std::string_view field) override;
  JavaValue Get(const JavaObject& object, std::string_view field) override;

  /// For tests: every use, before it is answered.
  Event<JavaCall> OnCall;

 private:
  std::map<std::pair<std::string, std::string>, Body> _members;
  int _lastObjectId = 0;
};

/// Gives the bridge every Android class and plug-in that the game calls.
void DefineAndroidClasses(DesktopJavaBridge& java);

}  // namespace Kavento
