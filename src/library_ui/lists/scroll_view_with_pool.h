#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "library_ui/lists/ui_scroll_rect_pool.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {

/// A pooled list of picture tiles.
class ScrollViewWithPool : public UI_ScrollRectPool {
 public:
  ScrollViewWithPool() : UI_ScrollRectPool(ListShape::ForDevice()) {}

  virtual void SetItems(const std::string& listType, const ImageMap& items);
  /// Puts the hint on the first picture and returns its key; empty when that is out of view.
  std::string ShowHintAnim();

 private:
  ListShape ShapeForScreen() const override { return ListShape::ForDevice(); }
  GameObject& CreateRect() override;
  void Activate(GameObject& view, int id) override;

  std::string _listType;
  std::vector<ImageMap::value_type> _items;
};

}  // namespace Kavento::Faceton
