#pragma once

#include <algorithm>
#include <functional>

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// Reorders a map by what `rank` gives for each record. Records of equal rank keep their order.
template <class Record, class Rank, class Compare = std::ranges::less>
void SortRecords(RecordMap<Record>& records, Rank rank, Compare compare = {}) {
  using Ranked = std::pair<std::decay_t<std::invoke_result_t<Rank&, Record&>>, size_t>;
  std::vector<Ranked> order;
  order.reserve(records.size());
  for (const auto& [key, record] : records) order.emplace_back(std::invoke(rank, *record), order.size());
  std::ranges::stable_sort(order, compare, &Ranked::first);

  RecordMap<Record> sorted;
  sorted.reserve(records.size());
  for (const Ranked& ranked : order) {
    auto entry = records.nth(ranked.second);
    sorted.try_emplace(entry.key(), std::move(entry.value()));
  }
  records = std::move(sorted);
}

}  // namespace Kavento::Faceton
