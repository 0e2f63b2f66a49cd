/*
 * Cuts, joins, replaces and compares text byte by byte, with ASCII rules for white space and case.
 */
#include "engine/core/string_utils.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kavento {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Trim(std::string_view text) {
  // In a text of white space alone the search gives npos, which min cuts to the size, so that
  // everything is removed.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // When nothing is left, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a" and "" here, and the rest, "b", is added after the loop.
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  const auto pieces = SplitViews(text, separator);
  return {pieces.begin(), pieces.end()};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Replaced text is not searched again: "aaa" with "aa"
  // to "a" gives "aa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

}  // namespace Kavento
