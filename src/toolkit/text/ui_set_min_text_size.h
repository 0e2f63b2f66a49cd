#pragma once

#include "engine/ui/text.h"

namespace Kavento::Faceton {

/// Gives a group of labels one size: the smallest that any of them has to shrink to. Missing labels are skipped.
class UISetMinTextSize : public Component {
 public:
  explicit UISetMinTextSize(std::vector<Handle<Text>> texts = {}) : _texts(std::move(texts)) {}

  /// Call it once the labels have their rectangles.
  void SetUp();
  /// Of the label's rectangle; 0 when there is no such label.
  float GetTextHeight(int index) const;
  /// Takes the active labels on and below its object as the group.
  void GetTexts();

 private:
  std::vector<Handle<Text>> _texts;
};

}  // namespace Kavento::Faceton
