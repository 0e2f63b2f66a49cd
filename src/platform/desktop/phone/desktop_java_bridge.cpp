/*
 * Serves methods, constructors and fields through one path: the other entry points reduce to
 * CallStatic, which finds the body by class and member name. A failure, whether real or scripted,
 * reaches the caller as a JavaError.
 */
#include "platform/desktop/phone/desktop_java_bridge.h"

#include "platform/desktop/sdk_script.h"

namespace Kavento {

void JavaCall::Refuse(size_t index) const {
  throw JavaError(fmt::format("{}.{}: argument {} is missing or has the wrong type", ClassName, Member, index));
}

void DesktopJavaBridge::DefineConstant(std::string_view className, std::string_view member, JavaValue value) {
  Define(className, member, [value](const JavaCall&) { return value; });
}

JavaObject DesktopJavaBridge::New(std::string_view className, const JavaArguments& arguments) {
  CallStatic(className, "new", arguments);
  // Ids start at 1 and tell objects apart, but play no part in finding a member. What the "new"
  // body returns is dropped; it runs for its effects and its errors.
  return {std::string(className), ++_lastObjectId};
}

JavaValue DesktopJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                        const JavaArguments& arguments) {
  const JavaCall call{std::string(className), std::string(method), arguments};
  // Raised before the lookup, so listeners also hear of calls that then fail.
  OnCall.Raise(call);

  const auto member = _members.find({call.ClassName, call.Member});
  if (member == _members.end()) throw JavaError(fmt::format("{} has no member {}", className, method));
  // Comes after the lookup, so an unknown member does not use up one of the script's answers.
  if (!Inject<SdkScript>().Take(SdkCall::Java).Succeeds) throw JavaError(fmt::format("{}.{} threw", className, method));
  return member->second(call);
}

JavaValue DesktopJavaBridge::Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments) {
  return CallStatic(object.ClassName, method, arguments);
}

JavaValue DesktopJavaBridge::GetStatic(std::string_view className, std::string_view field) {
  return CallStatic(className, field, {});
}

JavaValue DesktopJavaBridge::Get(const JavaObject& object, std::string_view field) {
  return CallStatic(object.ClassName, field, {});
}

}  // namespace Kavento
