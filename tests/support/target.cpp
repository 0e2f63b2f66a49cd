/*
 * Turns a name, path, object or label text into a test on objects, together with a description in
 * words. In() and Nth() return changed copies, so a target can be reused. Matches() walks the
 * canvases' trees and applies the test.
 */
#include "support/target.h"

#include <fmt/format.h>

#include "engine/core/string_utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Kavento {
namespace {

// Compares from the last name upwards. The object itself must bear the last name, while ancestors
// that do not fit are passed over: "Settings/Close" finds Close in Panel in Settings.
bool HasPath(const GameObject& object, const std::vector<std::string_view>& names) {
  auto name = names.rbegin();
  if (name == names.rend() || object.Name() != *name++) return false;
  for (const GameObject* above = object.Parent(); above && name != names.rend(); above = above->Parent()) {
    if (above->Name() == *name) ++name;
  }
  return name == names.rend();
}

}  // namespace

Target::Target(std::string path) : _description(fmt::format("\"{}\"", path)) {
  _test = [path](const GameObject& object) {
    // The comparison of endings rejects most objects before the path is split.
    return path.ends_with(object.Name()) && HasPath(object, SplitViews(path, '/'));
  };
}

// The description keeps the path that the object has now; the test compares identity, through a
// handle.
Target::Target(GameObject& object)
    : Target(object.Path(),
             [wanted = Handle<GameObject>(object)](const GameObject& other) { return &other == wanted; }) {}

Target Target::WithText(std::string text) {
  Target target = Of<Text>([text](const Text& label) { return label.GetText() == text; });
  target._description = fmt::format("the text \"{}\"", text);
  return target;
}

Target Target::Containing(std::string words) {
  Target target = Of<Text>([words](const Text& label) { return label.GetText().find(words) != std::string::npos; });
  target._description = fmt::format("a text with \"{}\"", words);
  return target;
}

Target Target::In(const Target& ancestor) const {
  if (ancestor._index) throw std::invalid_argument("Find the nth ancestor first, and pass the object to In()");
  Target target = *this;
  target._description += " in " + ancestor._description;
  // The object itself counts as its own first ancestor. The tests are copied into the lambda, so
  // neither target has to outlive the result.
  target._test = [test = _test, isAncestor = ancestor._test](const GameObject& object) {
    const GameObject* above = test(object) ? &object : nullptr;
    while (above && !isAncestor(*above)) above = above->Parent();
    return above != nullptr;
  };
  return target;
}

Target Target::Nth(int index) const {
  Target target = *this;
  target._description += fmt::format(" number {}", index);
  target._index = index;
  return target;
}

// Does not apply the index: a target made by Nth() still yields all its matches here.
std::vector<GameObject*> Target::Matches(bool includeInactive) const {
  std::vector<GameObject*> matches;
  for (const Canvas* canvas : Canvas::Roots()) {
    if (!includeInactive && !canvas->Owner().ActiveInHierarchy()) continue;
    for (GameObject* object : canvas->Owner().Subtree(includeInactive)) {
      if (_test(*object)) matches.push_back(object);
    }
  }
  return matches;
}

}  // namespace Kavento
