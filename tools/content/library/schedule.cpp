/*
 * Works out which generated pictures and events belong to each month. PlanSchedule walks through
 * the months and gives each a page; PlanEvent puts its hidden rewards there, and the daily
 * pictures follow. Keys and drawings come from the date and the source lists, so another run over
 * the same month repeats them. SampleDatedPictures goes through the same helpers, so its pictures
 * are made just as the scheduled ones are.
 */
#include "content/library/schedule.h"

#include <fmt/format.h>

#include <numeric>

#include "content/generators/generators.h"
#include "content/library/dates.h"

namespace Kavento::Faceton {
namespace {

using namespace std::chrono;

// A key is a time; each kind of picture takes its own hour, so that no two keys meet.
constexpr hours kEventHour(6), kRewardHour(7), kDailyHour(12);
constexpr int kStages = 3;
constexpr std::array<int, kLevelsInStage> kPicturesInLevel = {1, 1, 2};
// Three stages of 1 + 1 + 2 pictures make twelve.
constexpr size_t kPicturesInEvent = kStages * std::reduce(kPicturesInLevel.begin(), kPicturesInLevel.end());
constexpr day kEventStart(3);
constexpr year kSampleYear(2026);

/// Both lists go round together: where their lengths share no factor, every pairing comes before any comes again.
PictureEntry GeneratedPicture(const std::vector<std::string>& families, const std::vector<std::string>& moods,
                              size_t turn, int64_t key) {
  // With 2 families and 3 moods, turn 4 takes family 0 and mood 1. Neither list may be empty, or
  // the remainder divides by zero.
  return {.Key = std::to_string(key),
          .Drawing = fmt::format("{}:{}@{}", families[turn % families.size()], moods[turn % moods.size()], key)};
}

PictureEntry DailyPicture(const Sources& sources, sys_days day) {
  // The turn is the count of days since 1970, so the rotation runs on across months. 2026-01-01 is
  // turn 20454 with key 1767268800000, its noon in UTC.
  PictureEntry picture = GeneratedPicture(sources.DailyFamilies, MoodNames(), day.time_since_epoch().count(),
                                          UnixMilliseconds(day + kDailyHour));
  picture.DailyDate = FormatDay(day);
  return picture;
}

ScheduledEvent PlanEvent(const Sources& sources, year_month month, std::vector<PictureEntry>& rewards) {
  // January takes the first theme. A month beyond the end of the list throws.
  const EventTheme& theme = sources.Themes.at(unsigned{month.month()} - 1);
  ScheduledEvent event{.Name = fmt::format("{}_{}", theme.Name, int{month.year()}),
                       .Theme = theme,
                       .BannerDay = month / 1,
                       .FirstDay = month / kEventStart,
                       .LastDay = month / last};
  const auto pictureAt = [&](hours hour, size_t index) {
    // Rewards go on from turn 12, where the event's own pictures stop, instead of repeating their
    // pairings. The index, added as milliseconds, keeps keys within the same hour apart.
    const size_t turn = hour == kRewardHour ? kPicturesInEvent + index : index;
    const int64_t key = UnixMilliseconds(event.BannerDay + hour + milliseconds(index));
    return GeneratedPicture(theme.Families, theme.Moods, turn, key);
  };
  for (int stage = 1; stage <= kStages; ++stage) {
    for (int goal = 1; goal <= kLevelsInStage; ++goal) {
      for (int i = 0; i < kPicturesInLevel[goal - 1]; ++i) {
        PictureEntry& picture = event.Pictures.emplace_back(pictureAt(kEventHour, event.Pictures.size()));
        picture.Stage = stage;
        picture.Goal = goal;
      }
      PictureEntry& reward = rewards.emplace_back(pictureAt(kRewardHour, event.Levels.size()));
      reward.Hidden = true;
      // Hints grow with the stage, and wands come only with its last goal: stage 2, goal 3 gives 2
      // of each, while goal 1 gives 2 hints and no wands.
      event.Levels.push_back({stage, goal, reward.Key, stage, goal == kLevelsInStage ? stage : 0});
    }
  }
  return event;
}

}  // namespace

Schedule PlanSchedule(const Sources& sources, sys_days firstRun, sys_days lastRun) {
  Schedule schedule{.Pages = {sources.Catalogue}};
  // For a single run on 10 May the pages cover April to June, the events May and June, and the
  // daily pictures 1 April to 11 May. June's page then holds only rewards.
  for (year_month month = MonthOf(firstRun) - months(1); month <= MonthOf(lastRun) + months(1); month += months(1)) {
    std::vector<PictureEntry>& page = schedule.Pages.emplace_back();
    if (!sources.Themes.empty() && month >= MonthOf(firstRun))
      schedule.Events.push_back(PlanEvent(sources, month, page));
    const sys_days lastDay = std::min<sys_days>(month / last, lastRun + days(1));
    for (sys_days day = month / 1; day <= lastDay && !sources.DailyFamilies.empty(); day += days(1)) {
      page.push_back(DailyPicture(sources, day));
    }
  }
  return schedule;
}

std::vector<PictureEntry> SampleDatedPictures(const Sources& sources) {
  std::vector<PictureEntry> sample, rewards;
  // Consecutive days move one family on each time, so as many days as there are families meet each
  // position once.
  for (size_t i = 0; i < sources.DailyFamilies.size(); ++i) {
    sample.push_back(DailyPicture(sources, sys_days(kSampleYear / January / 1) + days(i)));
  }
  for (unsigned i = 1; i <= sources.Themes.size(); ++i) {
    // The rewards are collected only because PlanEvent needs a place for them; the sample leaves
    // them out.
    sample.push_back(PlanEvent(sources, kSampleYear / month(i), rewards).Pictures.front());
  }
  return sample;
}

}  // namespace Kavento::Faceton
