#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Kavento::Faceton {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text);

/// These throw, naming the file, when they fail.
std::string ReadText(const std::filesystem::path& file);
/// Makes the folder, and replaces the file in one step, so that a reader never sees half of it.
void WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

/// Thirty-two hexadecimal digits of SHA-256.
std::string DigestOf(std::span<const uint8_t> bytes);
std::string DigestOf(std::string_view text);

/// Runs the work, and puts the subject before the message of whatever it throws.
template <class Work>
auto Concerning(const std::string& subject, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(subject + ": " + error.what());
  }
}

}  // namespace Kavento::Faceton
