#pragma once

#include <string>

#include "engine/ui/builder.h"

namespace Kavento {
class Slider;
}  // namespace Kavento

namespace Kavento::Faceton {

class AchievementProgress;
struct Achievement;

/// Gives a gem the achievement's icon, and its colour once it is earned.
void ShowBadge(Graphic& gem, const Achievement& achievement, bool isEarned);
std::string DescriptionOf(const Achievement& achievement);

/// The pieces that picture an achievement in a row or a dialog: badge, description, and its bar or its claim date.
struct AchievementView {
  /// A gem for ShowBadge.
  static Widget<Graphic> AddBadge(Node parent);
  /// Adds the line of the bar and the line of the date, of which one at most shows.
  void AddStatus(Node column, Align dateAlignment);

  void Show(const Achievement& achievement, const AchievementProgress& progress) const;

  Handle<Graphic> Icon;
  Handle<Text> Description;
  Handle<Slider> ProgressBar;
  Handle<Text> ProgressText;
  Handle<Text> FinishDate;
};

}  // namespace Kavento::Faceton
