/*
 * Turns the sources, the schedule and the facts of built pictures into JSON tables. The tables for
 * music, news, banners and events ask the JobPlanner for each file that they name, so making a
 * table also queues the jobs. Picture records need facts, which come from finished jobs.
 * GameEventsDocument therefore runs first, and ListEventPictures later completes the same
 * document.
 */
#include "content/library/documents.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/drawing/oklab.h"
#include "content/library/dates.h"

namespace Kavento::Faceton {
namespace {

constexpr double kBannerSeconds = 5, kBannerSwitchSeconds = 0.6;
/// The lid and the body of the gift boxes, stage by stage.
constexpr std::pair<Rgb, Rgb> kBoxColors[] = {{0x3FCB9B, 0x1FA876}, {0x8B84FA, 0x5B52E5}, {0xFFCB55, 0xFFA92E}};

/// A pale colour of the same hue. Mixing with white would turn a dark one grey.
Rgb Tint(Rgb color, double lightness, double chroma) {
  const Oklab lab = ToOklab(color);
  // Only the angle between the two colour axes is kept from the input. Lightness and chroma come
  // from the caller, so a dark and a bright theme of the same hue get the same background.
  const double hue = std::atan2(lab.z, lab.y);
  return ToRgb({lightness, chroma * std::cos(hue), chroma * std::sin(hue)});
}

// Pads to six digits, so that 0x0000FF becomes "#0000FF" and not "#FF".
std::string HtmlColor(Rgb color) { return fmt::format("#{:06X}", color); }

Document ImageDocument(const PictureEntry& picture, const PictureFacts& facts) {
  // The key has to start with a number, since it also becomes the Timestamp; stoll throws
  // otherwise. A picture counts as daily just when it has a DailyDate.
  return {{"Key", picture.Key},
          {"Popular", picture.Popular},
          {"Premium", picture.Premium},
          {"Stage", picture.Stage},
          {"Goal", picture.Goal},
          {"Timestamp", std::stoll(picture.Key)},
          {"daily", !picture.DailyDate.empty()},
          {"dailyDate", picture.DailyDate},
          {"IsOutlined", facts.HasAreas},
          {"PolygonsCount", facts.Polygons},
          {"ColorsCount", facts.Colors},
          {"Collections", picture.Easy ? Document::array({"easygame"}) : Document::array()},
          {"Categories", picture.Categories},
          {"Hidden", picture.Hidden}};
}

// Texts go by language first and then by key. A banner looks for its title under "title", an event
// under "event_title", hence the parameter.
Texts TitleTexts(const EventTheme& theme, const std::string& key) {
  Texts texts;
  for (const auto& [language, title] : theme.Title) texts[language][key] = title;
  return texts;
}

Banner BannerOf(const ScheduledEvent& event) {
  // The first picture lends its drawing, so an event without pictures must not come here;
  // PlanEvent gives each one twelve. The banner takes over the event's name, which
  // TopBannersDocument then writes as the EventId.
  return {.Name = event.Name,
          .Type = BannerType::GameEvent,
          .Drawing = event.Pictures.front().Drawing,
          .Color = event.Theme.Color,
          .Localization = TitleTexts(event.Theme, "title")};
}

Document EventDocument(const ScheduledEvent& event, JobPlanner& planner) {
  // The last day counts in full, up to 23:59:59, and the times name no zone. Texts holds JSON
  // dumped into a string, not a nested object.
  Document document = {{"EventName", event.Name},
                       {"GamePlayType", 0},
                       {"BannerShowStart", FormatDay(event.BannerDay) + "T00:00:00"},
                       {"DateStart", FormatDay(event.FirstDay) + "T00:00:00"},
                       {"DateFinish", FormatDay(event.LastDay) + "T23:59:59"},
                       {"LevelsInStage", kLevelsInStage},
                       {"ImageBackColor", HtmlColor(Tint(event.Theme.Color, 0.96, 0.025))},
                       {"ProgressBackColor", HtmlColor(Tint(event.Theme.Color, 0.9, 0.05))},
                       {"Texts", Document(TitleTexts(event.Theme, "event_title")).dump()},
                       {"StartIconFileName", planner.AddStartIcon(event.Name, event.Pictures.front().Drawing)},
                       {"SmallIconFileName", planner.AddSmallIcon(event.Name, event.Pictures.front().Drawing)}};
  // The number goes up only after the second field, so both colours of a box share it:
  // BoxTopColor_1 with BoxBottomColor_1, up to 3. A further stage in the schedule needs a further
  // row in kBoxColors.
  for (int stage = 1; const auto& [lid, body] : kBoxColors) {
    document[fmt::format("BoxTopColor_{}", stage)] = HtmlColor(lid);
    document[fmt::format("BoxBottomColor_{}", stage++)] = HtmlColor(body);
  }
  for (const EventLevel& level : event.Levels) {
    // Stage 2 with goal 3 is stored under "2-3". RewardImage is the key of a hidden picture on
    // that month's page.
    document["Levels"][fmt::format("{}-{}", level.Stage, level.Goal)] = {{"Stage", level.Stage},
                                                                         {"Goal", level.Goal},
                                                                         {"RewardImage", level.RewardImage},
                                                                         {"RewardHintCount", level.RewardHints},
                                                                         {"RewardMagicWandCount", level.RewardWands}};
  }
  return document;
}

}  // namespace

Document PageDocument(std::span<const PictureEntry> page, const FactsByKey& facts) {
  Document images = Document::array();
  // Throws if a picture has no facts yet, so all jobs of the page must have finished.
  for (const PictureEntry& picture : page) images.push_back(ImageDocument(picture, facts.at(picture.Key)));
  return images;
}

Document MusicsDocument(const Sources& sources, JobPlanner& planner) {
  // Starts as an object, so that an empty list is written as {} and not as null.
  Document items = Document::object();
  for (const MusicEntry& track : sources.Tracks) {
    items[track.Name] = {
        {"Image", planner.AddCover(track)}, {"Sound", planner.AddMusic(track)}, {"Localization", TitleKeyOf(track)}};
  }
  return {{"Items", items}};
}

Document NewsDocument(const Sources& sources, JobPlanner& planner) {
  Document items = Document::object();
  for (const NewsItem& item : sources.News) {
    // The right side is evaluated before items[...] inserts the entry, so the priorities count
    // from 0 in the order of the sources.
    items[item.Name] = {{"Link", item.Link},
                        {"Priority", items.size()},
                        {"Image", planner.AddNewsImage(item)},
                        {"Localization", item.Localization}};
  }
  return {{"Items", items}};
}

Document TopBannersDocument(const Sources& sources, const Schedule& schedule, JobPlanner& planner) {
  std::vector<Banner> banners;
  // Event banners go in front of those from the sources, month by month, and so take the lowest
  // Priority numbers.
  std::ranges::transform(schedule.Events, std::back_inserter(banners), BannerOf);
  banners.insert(banners.end(), sources.Banners.begin(), sources.Banners.end());

  Document items = Document::object();
  for (const Banner& banner : banners) {
    // Planned once and named for both platforms, which share the file.
    const std::string file = planner.AddBanner(banner);
    items[banner.Name] = {
        {"Key", banner.Name},       {"Name", banner.Name},
        {"Priority", items.size()}, {"ShowDuration", kBannerSeconds},
        {"AndroidFile", file},      {"IosFile", file},
        {"LinkTo", banner.LinkTo},  {"EventId", banner.Type == BannerType::GameEvent ? banner.Name : ""},
        {"Type", banner.Type},      {"Localization", banner.Localization}};
  }
  return {{"SwitchBannerAnimationDuration", kBannerSwitchSeconds}, {"Banners", items}};
}

Document GameEventsDocument(const Schedule& schedule, JobPlanner& planner) {
  Document events = Document::object();
  for (const ScheduledEvent& event : schedule.Events) events[event.Name] = EventDocument(event, planner);
  return {{"GameEvents", events}};
}

void ListEventPictures(Document& gameEvents, const Schedule& schedule, const FactsByKey& facts) {
  for (const ScheduledEvent& event : schedule.Events) {
    for (const PictureEntry& picture : event.Pictures) {
      // The operator[] adds what it doesn't find, so a document other than the one
      // GameEventsDocument made from this schedule would gain bare entries without an error.
      gameEvents["GameEvents"][event.Name]["Images"][picture.Key] = ImageDocument(picture, facts.at(picture.Key));
    }
  }
}

}  // namespace Kavento::Faceton
