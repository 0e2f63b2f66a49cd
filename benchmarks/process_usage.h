#pragma once

#include <sys/types.h>

namespace Kavento {

/// The most of its memory that has been resident at once.
double PeakMegabytes(pid_t process);
/// The processor time of all its threads so far.
double ProcessorSeconds(pid_t process);

}  // namespace Kavento
