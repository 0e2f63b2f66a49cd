#pragma once

#include <chrono>

#include "content/library/sources.h"

namespace Kavento::Faceton {

inline constexpr int kLevelsInStage = 3;

struct EventLevel {
  int Stage = 0;
  int Goal = 0;
  std::string RewardImage;
  int RewardHints = 0;
  int RewardWands = 0;
};

/// One month's event. Its days are the player's local ones.
struct ScheduledEvent {
  std::string Name;
  EventTheme Theme;
  std::chrono::sys_days BannerDay;
  std::chrono::sys_days FirstDay;
  std::chrono::sys_days LastDay;
  std::vector<PictureEntry> Pictures;
  std::vector<EventLevel> Levels;
};

/// Everything that there is to colour. What a day or a month holds depends on its date alone.
struct Schedule {
  /// The catalogue, then one page for each month with its daily pictures and its event's hidden rewards.
  std::vector<std::vector<PictureEntry>> Pages;
  std::vector<ScheduledEvent> Events;
};

/// Daily pictures from the month before the first run through the day after the last; events from the month of the
/// first run through the month after the last, of which the game sends reminders.
Schedule PlanSchedule(const Sources& sources, std::chrono::sys_days firstRun, std::chrono::sys_days lastRun);

/// A fixed sample of dated pictures, one for each daily family and each theme, whose checksums stand for all.
std::vector<PictureEntry> SampleDatedPictures(const Sources& sources);

}  // namespace Kavento::Faceton
