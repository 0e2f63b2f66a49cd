#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Kavento {

/// Prints "name value limit" for ./bench, and fails the benchmark when the value is over its limit.
void ReportFigure(std::string_view name, double value, double limit);

/// The wall-clock seconds of the fastest of several runs, which is the one least disturbed by the machine.
double FastestSeconds(int runs, const std::function<void()>& work);

/// The middle value, or the upper of the two middle ones. The values must not be empty.
double Median(std::vector<double> values);

}  // namespace Kavento
