/*
 * Each object shares a heap flag with its handles; clearing it ends them all, and the flag
 * outlives the object.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Kavento {

Object::Object() : _life(std::make_shared<bool>(true)) {}

Object::~Object() { Expire(); }

const Object* Object::Process() {
  // Never deleted, so its life never expires.
  static const Object* const process = new Object;
  return process;
}

void Object::Expire() { *_life._alive = false; }

void ThrowAbsent(std::string_view typeName) {
  throw std::logic_error(fmt::format("The {} in use is absent or has been destroyed", typeName));
}

}  // namespace Kavento
