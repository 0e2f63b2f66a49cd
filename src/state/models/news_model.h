#pragma once

#include "state/models/localization_model.h"

namespace Kavento::Faceton {

/// The items of the news page, by ascending priority.
struct NewsModel : DBModel {
  static constexpr std::string_view kFileName = "News.save";

  struct NewsItemModel {
    std::string Link;
    int Priority = 0;
    /// A file name.
    std::string Image;
    TextTables Localization;

    RECORD(NewsItemModel, (), Link, Priority, Image, Localization)
  };

  bool NeedWaiting() const override { return false; }

  RecordMap<NewsItemModel> Items;

  RECORD(NewsModel, (DBModel), Items)
};

}  // namespace Kavento::Faceton
