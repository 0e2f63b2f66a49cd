/*
 * Keeps the count, dates and claim of one achievement, and merges in a cloud copy field by field
 * without lowering the count or undoing a claim.
 */
#include "engagement/achievements/achievement_progress.h"

namespace Kavento::Faceton {

void AchievementProgress::ProgressUp() {
  // A count that was reset to zero gets a new start date on its next rise.
  if (_progressCount == 0) _startedDate = DateTime::Now();
  ++_progressCount;
}

void AchievementProgress::Claim(DateTime date) {
  _finishedDate = date;
  _isClaimed = true;
}

bool AchievementProgress::UpdateFromCloud(const AchievementProgress& cloud) {
  const bool isFurther = cloud._progressCount > _progressCount;
  // A record claimed on both sides keeps its own date.
  const bool isNewlyClaimed = cloud._isClaimed && !_isClaimed;
  const bool startedLater = cloud._startedDate > _startedDate;
  if (isFurther) _progressCount = cloud._progressCount;
  if (isNewlyClaimed) Claim(cloud._finishedDate);
  if (startedLater) _startedDate = cloud._startedDate;
  return isFurther || isNewlyClaimed || startedLater;
}

}  // namespace Kavento::Faceton
