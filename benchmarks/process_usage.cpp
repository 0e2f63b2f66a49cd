/*
 * Reads the memory and processor time of another process from Linux, by its process id.
 */
#include "process_usage.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/storage/files.h"

namespace Kavento {

double PeakMegabytes(pid_t process) {
  constexpr std::string_view kField = "VmHWM:";
  const std::string status = Files::ReadText(fmt::format("/proc/{}/status", process));
  // The conversion skips the blanks before the number and stops at the unit after it.
  const double kibibytes = std::stod(status.substr(status.find(kField) + kField.size()));
  // The kernel counts in units of 1,024 bytes, so 100,000 of them are 102.4 megabytes.
  return kibibytes * 1024 / 1e6;
}

double ProcessorSeconds(pid_t process) {
  clockid_t clock;
  timespec time;
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The measured process has ended");
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace Kavento
