/*
 * Formats two random 64-bit draws as a version 4 GUID, dropping the bits that the fixed version
 * and variant bits replace.
 */
#include "engine/core/guid.h"

#include "engine/core/random.h"

namespace Kavento {

std::string NewGuid() {
  const uint64_t high = Random::Bits();
  const uint64_t low = Random::Bits();
  const uint64_t version = 0x4000 | (high & 0x0FFF);
  const uint64_t variant = 0x8000 | (low >> 48 & 0x3FFF);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, version, variant,
                     low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Kavento
