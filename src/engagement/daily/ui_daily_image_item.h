#pragma once

#include "library_ui/tiles/ui_image_item.h"

namespace Kavento::Faceton {

/// The tile of a daily picture, labelled with its day.
class UIDailyImageItem : public UIImageItem {
 public:
  void SetItem(const std::string& listType, const Item& item) override;
  /// Marks its label when it is the picture of that date.
  void Select(DateTime date);
  DateTime DailyDate() const { return Model()->DailyDate(); }

 private:
  friend UIDailyImageItem& BuildDailyTile(Node parent, float size);

  Handle<Text> _dayText;
  Handle<Image> _dayTextBack;
};

UIDailyImageItem& BuildDailyTile(Node parent, float size);

}  // namespace Kavento::Faceton
