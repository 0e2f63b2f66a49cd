/*
 * Reads and writes whole files and computes the short digests that serve as names and stamps
 * elsewhere.
 */
#include "content/output/files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <fstream>
#include <sstream>

namespace Kavento::Faceton {

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string ReadText(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::ostringstream text;
  // An empty file sets the fail bit of text here, but str() still returns an empty string.
  text << stream.rdbuf();
  return std::move(text).str();
}

void WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The draft lies in the same folder as the file, so the rename stays within one filesystem.
  const std::string draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing flushes the buffer, so it must precede the test for a late write error to be noticed.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  std::filesystem::rename(draft, file);
}

std::string DigestOf(std::span<const uint8_t> bytes) {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
  SHA256(bytes.data(), bytes.size(), digest.data());
  // Half of the 32 bytes, at two digits each, gives 32 digits.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(digest.size() / 2), ""));
}

std::string DigestOf(std::string_view text) {
  return DigestOf({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace Kavento::Faceton
