#pragma once

#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

/// How a dot shows: by colour, or by a sprite in white.
struct DotLook {
  Color Tint = Color::White();
  Sprite Picture;
  std::optional<float> Width;
};

/// A page indicator. It makes its dots as children, and keeps those that are no longer needed.
class Dots : public Component {
 public:
  using DotTemplate = std::function<Widget<Image>(Node parent)>;

  Dots(DotTemplate dotTemplate, DotLook inactive, DotLook active)
      : _dotTemplate(std::move(dotTemplate)), _inactive(std::move(inactive)), _active(std::move(active)) {}

  /// Hides the indicator for fewer than two.
  void SetupDots(int dotsAmount);
  /// An index without a dot marks none.
  void SetCurrentDot(int index);
  int CurrentDot() const { return _currentIndex; }
  void Next() { Step(1); }
  void Prev() { Step(-1); }

  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

  /// The dots made so far, shown or not.
  int DotsCount() const { return static_cast<int>(_dots.size()); }

 private:
  void Step(int direction);
  void Dress(int index, const DotLook& look);

  DotTemplate _dotTemplate;
  DotLook _inactive;
  DotLook _active;
  std::vector<Handle<Image>> _dots;
  int _activeDotsAmount = 0;
  int _currentIndex = -1;
};

/// A centred row of dots, 16 high, the current one a longer pill in the accent colour.
Widget<Dots> AddDots(Node parent, std::string name = "Dots");

}  // namespace Kavento::Faceton
