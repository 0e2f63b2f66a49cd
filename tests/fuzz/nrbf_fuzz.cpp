/*
 * Feeds byte streams to FromNrbf as a SampleRecord and aborts when the peak of allocated memory
 * outgrows the input. The sanitizer's hooks keep the live and peak counts per thread,
 * ReadWithinBounds resets them and checks the peak once the read has ended, and a record that was
 * read is written again with ToNrbf. The hooks must be installed before the first input, or the
 * counts stay at zero and the check passes everything.
 */
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/nrbf.h"
#include "support/sample_record.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace Kavento {
namespace {

// A stream of 100 bytes may take 65536 + 64 * 100 = 71936 bytes at its peak.
constexpr int64_t kAllowedBytesPerInputByte = 64;
constexpr int64_t kAllowedBytesForAnyInput = 64 * 1024;

thread_local int64_t liveBytes = 0;
thread_local int64_t peakBytes = 0;

void OnAllocate(const volatile void*, size_t size) { peakBytes = std::max(peakBytes, liveBytes += size); }
// The hook gets an address and no size, so the allocator is asked for it.
void OnFree(const volatile void* memory) { liveBytes -= __sanitizer_get_allocated_size(memory); }

std::optional<SampleRecord> ReadWithinBounds(ByteView stream) {
  // What the thread allocated before this read does not count against the input.
  liveBytes = peakBytes = 0;
  std::optional<SampleRecord> record;
  try {
    record = FromNrbf<SampleRecord>(stream);
  } catch (const FormatError&) {
  }
  if (peakBytes > kAllowedBytesForAnyInput + kAllowedBytesPerInputByte * std::ssize(stream)) {
    std::fprintf(stderr, "%zu bytes of input took %ld bytes of memory\n", stream.size(), peakBytes);
    std::abort();
  }
  return record;
}

const Bytes& Seed() {
  static const Bytes seed = ToNrbf(SampleRecord::Filled());
  return seed;
}

}  // namespace
}  // namespace Kavento

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(Kavento::OnAllocate, Kavento::OnFree);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto record = Kavento::ReadWithinBounds({data, size})) Kavento::ToNrbf(*record);
  return 0;
}

/// Chance alone never gets past the class names, so every other input starts from a sound stream.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int chance) {
  const Kavento::Bytes& seed = Kavento::Seed();
  if (chance % 2 == 0 && seed.size() <= maxSize) size = std::ranges::copy(seed, data).out - data;
  return LLVMFuzzerMutate(data, size, maxSize);
}
