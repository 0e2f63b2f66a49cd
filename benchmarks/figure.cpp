/*
 * Holds the timing, the median and the reporting that the benchmarks share.
 */
#include "figure.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace Kavento {

void ReportFigure(std::string_view name, double value, double limit) {
  fmt::print("figure: {} {:.4g} {:g}\n", name, value, limit);
  // A value equal to the limit passes. A failure does not end the test, so the figures after it
  // are still reported.
  EXPECT_LE(value, limit) << name << " is over its limit";
}

double FastestSeconds(int runs, const std::function<void()>& work) {
  // Any real time is less than infinity, so the first run always replaces it.
  double fastest = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return fastest;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace Kavento
