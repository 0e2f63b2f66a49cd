#pragma once

#include <functional>
#include <string_view>

namespace Kavento {

/// Prints "name value limit" for ./bench, and fails the benchmark when the value is over its limit.
void ReportFigure(std::string_view name, double value, double limit);

/// The wall-clock seconds of the fastest of several runs, which is the one least disturbed by the machine.
double FastestSeconds(int runs, const std::function<void()>& work);

}  // namespace Kavento
