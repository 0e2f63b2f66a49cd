/*
 * Opens zlib at run time, takes a function from it by name and checks the result by computing a
 * known checksum. Further tests cover the lazy form, which opens a library once, keeps the outcome
 * and reports an error instead of throwing. A shared counter in the functions that fill the table
 * shows how often that work was really done.
 */
#include "engine/core/shared_library.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "support/missing_library.h"

namespace Kavento {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr char kZlib[] = "libz.so.1";

struct Zlib {
  // decltype takes the signature from the zlib header without calling the function, so the
  // pointer's type cannot drift from the declaration.
  decltype(&crc32) Crc32;
};

// Shared by the lazy tests, which set it to zero before they build a library.
std::atomic<int> takes = 0;

Zlib TakeZlib(const SharedLibrary& library) {
  ++takes;
  return {.Crc32 = KAVENTO_LIBRARY_FUNCTION(library, crc32)};
}

// Counts the attempt before the lookup throws, so a failed attempt shows in the counter as well.
Zlib TakeTooMuch(const SharedLibrary& library) {
  ++takes;
  library.Function<void (*)()>("faceton_missing_function");
  return {};
}

uLong ChecksumOfAbc(const Zlib& zlib) { return zlib.Crc32(0, reinterpret_cast<const Bytef*>("abc"), 3); }

TEST(SharedLibraryTest, AFunctionTakenByNameWorks) {
  const SharedLibrary zlib(kZlib);
  EXPECT_EQ(ChecksumOfAbc({.Crc32 = KAVENTO_LIBRARY_FUNCTION(zlib, crc32)}), 0x352441C2u);
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamed) {
  EXPECT_THAT([] { SharedLibrary{MissingLibrary::kName}; },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr(MissingLibrary::kName), HasSubstr("cannot open shared object file"))));
  EXPECT_THAT([] { SharedLibrary(kZlib).Function<void (*)()>("faceton_missing_function"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(kZlib), HasSubstr("faceton_missing_function"))));
}

TEST(LazyLibraryTest, OpensOnceWhicheverThreadAsksFirst) {
  takes = 0;
  LibraryFunctions<Zlib> zlib(kZlib, TakeZlib);
  LazyLibrary::PreloadAll();
  std::vector<std::jthread> users;
  std::atomic<int> working = 0;
  for (int user = 0; user < 4; ++user) {
    // Each thread adds 1 if it got the table and the right checksum, so four successes make 4.
    users.emplace_back([&] { working += zlib.Get() && ChecksumOfAbc(*zlib.Get()) == 0x352441C2u; });
  }
  // Destroying a jthread joins it, so the counters are final below.
  users.clear();
  EXPECT_EQ(working, 4);
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(zlib.Error(), "");
}

TEST(LazyLibraryTest, ALibraryThatCannotBeUsedSaysWhyEachTimeHavingTriedOnce) {
  takes = 0;
  LibraryFunctions<Zlib> lacking(kZlib, TakeTooMuch);
  LibraryFunctions<Zlib> absent(kZlib, TakeZlib);
  {
    const MissingLibrary missing(absent);
    const std::pair<LazyLibrary*, std::string> kCases[] = {
        {&lacking, "libz.so.1 has no function faceton_missing_function"},
        {&absent, std::string("Cannot load ") + MissingLibrary::kName + ": cannot open shared object file"},
    };
    for (const auto& [library, error] : kCases) {
      EXPECT_FALSE(library->Wait());
      EXPECT_THAT(library->Error(), HasSubstr(error));
      EXPECT_FALSE(library->Wait());
    }
    EXPECT_FALSE(lacking.Get());
    EXPECT_FALSE(absent.Get());
    // Only the library that lacks a function got as far as its take function. The absent one
    // failed on opening, and repeated waits tried neither again.
    EXPECT_EQ(takes, 1);
  }
  // Once the test lets it, the library opens under its own name again.
  ASSERT_TRUE(absent.Get());
  EXPECT_EQ(ChecksumOfAbc(*absent.Get()), 0x352441C2u);
}

}  // namespace
}  // namespace Kavento
