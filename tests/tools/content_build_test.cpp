/*
 * Runs the content build on a tiny source folder in a temporary directory and checks what it
 * writes. A test edits a source file or an option, calls Build again, and compares digests of the
 * output tree or the parsed server documents. The options live in the fixture, so a changed output
 * folder or day stays in force for the builds that follow in the same test. The last test needs no
 * build: it plans a schedule from the repository's own content.
 */
#include "content/library/content_build.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/library/dates.h"
#include "content/library/schedule.h"
#include "content/output/files.h"
#include "support/temporary_folder.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The radius is the only thing that varies, so writing the same drawing with another radius is a
// change of geometry and nothing else.
std::string Disc(int radius) {
  return fmt::format(R"(<svg viewBox="0 0 1000 1000" data-detail="0.3"><rect width="1000" height="1000" fill="#2040A0"/>
                        <circle cx="500" cy="500" r="{}" fill="#F0C040"/></svg>)",
                     radius);
}

/// A content folder of two small pictures.
class ContentBuildTest : public testing::Test {
 protected:
  // Writes the least that a build accepts: empty lists, one text in two languages, one setting and
  // two pictures. Tests overwrite single files of this set, so any difference in the output comes
  // from that one edit.
  ContentBuildTest() {
    for (const char* list : {"banners", "daily", "events", "music", "news"}) Put(list + std::string(".json"), "[]");
    Put("checksums.json", "{}");
    Put("texts/en.json", R"({"ok": "OK"})");
    Put("texts/es.json", R"({"ok": "Vale"})");
    Put("settings/a.json", "1");
    Put("drawings/sun.svg", Disc(300));
    Put("drawings/moon.svg", Disc(200));
    Put("catalogue.json",
        R"([{"key": "1", "drawing": "sun", "categories": []}, {"key": "2", "drawing": "moon", "categories": []}])");
  }

  void Put(const std::string& file, std::string_view text) { WriteBytes(options.Source / file, ToBytes(text)); }
  json Served(const std::string& document) { return json::parse(ReadText(options.Out / "server/db" / document)); }

  /// Answers the progress lines.
  std::string Build() {
    std::ostringstream progress;
    BuildContent(options, progress);
    return progress.str();
  }

  // Paths are kept relative to the output folder, so that builds into two different folders can be
  // compared directly. Only the assets and server trees count.
  std::map<fs::path, std::string> Output() {
    std::map<fs::path, std::string> digests;
    for (const char* tree : {"assets", "server"}) {
      for (const fs::path& file : fs::recursive_directory_iterator(options.Out / tree)) {
        if (fs::is_regular_file(file)) digests[file.lexically_relative(options.Out)] = DigestOf(ReadText(file));
      }
    }
    return digests;
  }

  TemporaryFolder folder;
  BuildOptions options{.Source = folder / "content", .Out = folder / "out", .Today = ParseDay("2026-03-01")};
};

TEST_F(ContentBuildTest, GivesTheSameBytesAndRemakesOnlyWhatChanged) {
  Build();
  const auto first = Output();
  EXPECT_TRUE(first.contains("assets/Settings/a.json"));
  // A fresh folder holds nothing to reuse, so equal digests mean that the bytes do not depend on
  // the place or on an earlier run.
  options.Out = folder / "elsewhere";
  Build();
  EXPECT_EQ(Output(), first);

  // A lost file is put back although no drawing changed, and the progress stays empty because no
  // picture had to be made again.
  fs::remove(options.Out / "assets/Sprites/logo.png");
  EXPECT_EQ(Build(), "");
  EXPECT_EQ(Output(), first);

  Put("drawings/moon.svg", Disc(250));
  // One line, numbered 1 of 1, shows that the sun was not remade. The dots stand for the brackets
  // around the count.
  EXPECT_THAT(Build(), testing::MatchesRegex(".1/1. [^\n]*moon.svg\n"));
  const fs::path served = "server/db/images.images.2.android.file";
  EXPECT_NE(Output().at(served), first.at(served));

  // A picture taken out of the catalogue must also vanish from the output, and not linger from the
  // build before.
  Put("catalogue.json", R"([{"key": "1", "drawing": "sun", "categories": []}])");
  Build();
  EXPECT_FALSE(Output().contains(served));
}

TEST_F(ContentBuildTest, RaisesAVersionOnlyWhenItsTableChanges) {
  Build();
  const json before = Served("versions")["Versions"];
  Put("texts/es.json", R"({"ok": "Bien"})");
  Build();
  // The extra build on the next day, with no edit, shows that a new date alone does not raise the
  // News version.
  options.Today += std::chrono::days(1);
  Build();
  const json after = Served("versions")["Versions"];
  EXPECT_GT(after["Localization"], before["Localization"]);
  EXPECT_EQ(after["News"], before["News"]);
  EXPECT_EQ(Served("texts/localization/es")["ok"], "Bien");
}

TEST_F(ContentBuildTest, NamesAFaultAndLeavesTheOutputWhole) {
  // The first build accepts the current polygons. With the option off again, a later change of
  // shape is a fault, which the first case relies on.
  options.AcceptGeometry = true;
  Build();
  options.AcceptGeometry = false;
  const auto before = Output();
  // This edit is valid and would change the output. It stays in place for all the cases, so a
  // failing build that had written anything would give itself away in the comparison.
  Put("settings/a.json", "2");

  // Each case names the file to damage, its new text, and words that the message must contain
  // along with the file's name.
  const std::array<std::string, 3> cases[] = {
      {"drawings/sun.svg", Disc(310), "the polygons of picture 1 have changed"},
      {"drawings/sun.svg", "<svg/>", "viewBox"},
      {"drawings/sun.svg", R"(<svg viewBox="0 0 1000 1000"/>)", "no shape covers"},
      {"catalogue.json", "[{", "parse error"},
      {"catalogue.json", R"([{"key": "1", "drawing": "star", "categories": []}])", "star.svg"},
      {"catalogue.json", R"([{"key": "../1", "drawing": "sun", "categories": []}])", "not a plain word"},
      {"catalogue.json", R"([{"key": "1", "drawing": "sun", "categories": ["sky"]}])", "category_sky"},
      {"catalogue.json", R"([{"key": "1", "drawing": "sun", "categories": [], "populr": true}])", "populr"},
      {"catalogue.json", R"([{"key": "1", "drawing": "sun", "categories": []}, {"key": "1"}])",
       "entry 2: the key \"1\" is used twice"},
      {"news.json", R"([{"name": "a", "drawing": "sun", "texts": {"en": {}}}])", "language \"es\""}};
  for (const auto& [file, text, reason] : cases) {
    // The good text is put back after each case, so that the next one fails for its own reason.
    const std::string sound = ReadText(options.Source / file);
    Put(file, text);
    EXPECT_THAT([&] { Build(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(reason))));
    EXPECT_EQ(Output(), before);
    Put(file, sound);
  }
}

TEST_F(ContentBuildTest, TopsUpDailyPicturesAndNeverDropsOne) {
  Put("daily.json", R"(["quilt"])");
  // Collects the daily pictures over all pages and sums them up as a count with the first and last
  // date.
  const auto daysBuiltOn = [&](const char* today) {
    options.Today = ParseDay(today);
    Build();
    std::vector<std::string> days;
    for (const json& page : Served("pages")) {
      for (const json& image : Served("page/" + page["Page"].get<std::string>())) {
        if (image["daily"] == true) days.push_back(image["dailyDate"]);
      }
    }
    return fmt::format("{} from {} to {}", days.size(), days.front(), days.back());
  };
  // Daily pictures run through the day after the build: 31 days of January and 28 of February make
  // 59. Two days later there are 61.
  EXPECT_EQ(daysBuiltOn("2026-02-27"), "59 from 2026-01-01 to 2026-02-28");
  const json pages = Served("pages");
  EXPECT_EQ(daysBuiltOn("2026-03-01"), "61 from 2026-01-01 to 2026-03-02");
  // New days go to the end, so the entry of page 2 stays as it was while that of page 3 changes.
  EXPECT_EQ(Served("pages")["2"], pages["2"]);
  EXPECT_NE(Served("pages")["3"], pages["3"]);
  // Building for an earlier day must not take back pictures that are already out.
  EXPECT_EQ(daysBuiltOn("2026-02-10"), "61 from 2026-01-01 to 2026-03-02");
}

TEST(Schedule, HoldsAnEventEveryMonthWhicheverDayItIsPlannedOn) {
  const Sources sources = Sources::Load(FACETON_SOURCE_DIR "/content");
  // The range starts on a 31st, a day that many months lack, so stepping by months must not skip
  // or repeat one. It ends in a leap year, where the last event closes on 29 February.
  const Schedule year = PlanSchedule(sources, ParseDay("2027-03-31"), ParseDay("2028-01-01"));
  ASSERT_EQ(year.Events.size(), 12u);
  EXPECT_EQ(FormatDay(year.Events.back().LastDay), "2028-02-29");

  // Planned from February 2028 alone, the event must equal the one that the longer plan ended
  // with. What an event holds therefore depends on its month and not on where planning began.
  const ScheduledEvent later = PlanSchedule(sources, ParseDay("2028-02-10"), ParseDay("2028-02-10")).Events.front();
  EXPECT_EQ(later.Name, year.Events.back().Name);
  EXPECT_EQ(later.Pictures.back().Drawing, year.Events.back().Pictures.back().Drawing);
}

}  // namespace
}  // namespace Kavento::Faceton
