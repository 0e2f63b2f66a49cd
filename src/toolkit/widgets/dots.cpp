/*
 * Matches a row of page dots to a page count and a current index. Surplus dots are deactivated and
 * used again when the count rises, and a change of index restyles just the dot that is left and
 * the one that is entered.
 */
#include "toolkit/widgets/dots.h"

#include "engine/ui/builder.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr float kDotSize = 16;
constexpr float kCurrentDotWidth = 44;
constexpr float kDotSpacing = 14;

Widget<Image> BuildDot(Node row) { return AddShape(row, "Dot", Color::White(), Image::kRound).Size(kDotSize); }

}  // namespace

void Dots::SetupDots(int dotsAmount) {
  Owner().SetActive(dotsAmount >= 2);
  _activeDotsAmount = dotsAmount;
  while (_dotTemplate && DotsCount() < dotsAmount) {
    _dots.push_back(_dotTemplate(*this));
    // A new dot is dressed as inactive even at the current index, so call SetCurrentDot after
    // SetupDots.
    Dress(DotsCount() - 1, _inactive);
  }
  for (int index = 0; index < DotsCount(); ++index) _dots[index]->Owner().SetActive(index < dotsAmount);
}

void Dots::SetCurrentDot(int index) {
  // The old dot goes first, so choosing the same index again still ends active.
  Dress(std::exchange(_currentIndex, index), _inactive);
  Dress(index, _active);
}

void Dots::Step(int direction) {
  const int index = _currentIndex + direction;
  // Adding the amount keeps the remainder from going negative: with 5 dots, Prev from 0 gives 4.
  SetCurrentDot(_activeDotsAmount > 0 ? (_activeDotsAmount + index) % _activeDotsAmount : index);
}

void Dots::Dress(int index, const DotLook& look) {
  if (index < 0 || index >= DotsCount()) return;
  Widget<Image> dot = *_dots[index];
  dot->SetColor(look.Tint);
  dot->SetSprite(look.Picture);
  if (look.Width) dot.Width(*look.Width);
}

Widget<Dots> AddDots(Node parent, std::string name) {
  return AddRow(parent, std::move(name), {.Spacing = kDotSpacing, .Along = Align::Center})
      .Height(kDotSize)
      .Add<Dots>(BuildDot, DotLook{.Tint = Theme::kSwitchOff, .Width = kDotSize},
                 DotLook{.Tint = Theme::kAccent, .Width = kCurrentDotWidth});
}

}  // namespace Kavento::Faceton
