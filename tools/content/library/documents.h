#pragma once

#include <nlohmann/json_fwd.hpp>

#include "content/library/jobs.h"
#include "content/library/schedule.h"

namespace Kavento::Faceton {

/// The game's tables, as JSON under the field names of its records and in the order in which it shows them.
using Document = nlohmann::ordered_json;
using FactsByKey = std::map<std::string, PictureFacts>;

Document PageDocument(std::span<const PictureEntry> page, const FactsByKey& facts);

/// These also plan the files that their tables name.
Document MusicsDocument(const Sources& sources, JobPlanner& planner);
Document NewsDocument(const Sources& sources, JobPlanner& planner);
Document TopBannersDocument(const Sources& sources, const Schedule& schedule, JobPlanner& planner);
Document GameEventsDocument(const Schedule& schedule, JobPlanner& planner);

/// An event's pictures are listed once they are built.
void ListEventPictures(Document& gameEvents, const Schedule& schedule, const FactsByKey& facts);

}  // namespace Kavento::Faceton
