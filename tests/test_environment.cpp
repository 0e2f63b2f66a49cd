#include <cstdlib>

namespace {

/// The software renderer's threads would stay behind in a test's forked child, which could then draw nothing, so in the
/// tests it draws on the thread that asks. It reads this when it first starts. The benchmarks leave it alone, as they
/// measure the renderer as players have it.
[[maybe_unused]] const bool kDrawsOnTheCallingThread = (setenv("LP_NUM_THREADS", "0", false), true);

}  // namespace
