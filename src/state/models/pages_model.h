#pragma once

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// What the page index says of one page of the catalogue.
struct PageModel {
  bool IsModified(const PageModel& other) const { return other.Modified != Modified || other.Items != Items; }
  void ChangePage(const PageModel& other) {
    Modified = other.Modified;
    Items = other.Items;
  }

  std::string Page;
  /// The server's mark, which changes whenever the page does.
  std::string Modified;
  int Items = 0;

  RECORD(PageModel, (), Page, Modified, Items)
};

/// Pages by their number, as text.
using PageMap = RecordMap<PageModel>;

/// The pages of the catalogue that are on this device. Its file holds the map alone.
struct PagesModel : DBModel {
  static constexpr std::string_view kFileName = "Pages.save";

  bool CheckValid() const override { return !Pages.empty(); }
  std::shared_ptr<PageModel> GetPage(const std::string& key) const { return FindRecord(Pages, key); }

  PageMap Pages;

  RECORD(PagesModel, (DBModel), Pages)
};

}  // namespace Kavento::Faceton
