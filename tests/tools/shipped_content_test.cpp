/*
 * Examines the assets and server documents that a finished build has left on disk, so the build
 * has to run before these tests. The tables are read first, and the files, pictures and texts they
 * name are then looked up and checked, often with the keys collected by AllImages. Some tests go
 * back to the sources in the repository to compare checksums or plan the schedule anew, and the
 * last one runs the content program itself.
 */
#include <gmock/gmock.h>
#include <lzf.h>

#include <nlohmann/json.hpp>

#include "content/library/schedule.h"
#include "content/output/files.h"
#include "engine/render/image_codec.h"
#include "picture_checks.h"
#include "support/program.h"

// These look at what the build has left, as the game will find it.

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kAssets = FACETON_BUILD_DIR "/assets", kServer = FACETON_BUILD_DIR "/server/db";
const fs::path kSource = FACETON_SOURCE_DIR "/content";

Json ReadJson(const fs::path& file) { return Json::parse(ReadText(file)); }

Json Shipped(const std::string& saveFile) { return ReadJson(kAssets / "Data" / (saveFile + ".save.json")); }

// Gathers the pictures of all library pages and of all events by key. A key that occurs twice,
// even once in a page and once in an event, fails the test that asked.
std::map<std::string, Json> AllImages() {
  std::map<std::string, Json> images;
  const auto add = [&](const Json& list) {
    for (const Json& image : list) EXPECT_TRUE(images.emplace(image.at("Key"), image).second) << image;
  };
  for (const Json& page : Shipped("Pages")) {
    const Json list = Shipped("Images/images_" + page.at("Page").get<std::string>());
    EXPECT_EQ(page.at("Items"), list.size());
    add(list);
  }
  // The table is held in a variable of the loop, because a reference into a temporary would dangle
  // once the loop begins.
  for (const Json events = Shipped("GameEvents"); const Json& event : events.at("GameEvents")) add(event.at("Images"));
  return images;
}

/// The file's content, which must be the same among the assets and on the server.
Bytes FileIn(const fs::path& folder, const std::string& name) {
  // The assets sort files into folders, while the server keeps them all in one, by name alone. The
  // contents are compared as a plain truth value, so a mismatch does not print binary data.
  const std::string content = ReadText(kAssets / folder / name);
  EXPECT_TRUE(ReadText(kServer / name) == content) << name;
  return ToBytes(content);
}

// Textures are LZF-packed. A square one holds a tag followed by an encoded image; any other size
// holds bare pixels of four bytes each, so its unpacked length is all there is to check.
void ExpectTexture(const fs::path& folder, const std::string& name, int width, int height) {
  constexpr std::string_view kTag = "liblodepng";
  const Bytes packed = FileIn(folder, name);
  Bytes bytes(4 * width * height);
  // The buffer has the size of the bare pixels, which an encoded image must also fit into.
  // Unpacking returns 0 on failure, which leaves no bytes and fails the length checks below.
  bytes.resize(lzf_decompress(packed.data(), packed.size(), bytes.data(), bytes.size()));
  if (width != height) {
    EXPECT_EQ(std::ssize(bytes), 4 * width * height) << name;
    return;
  }
  // This has to stop the function, since the lines below read the tag and cut it off without
  // looking at the length again.
  ASSERT_GT(bytes.size(), 1024u) << name;
  EXPECT_TRUE(std::equal(kTag.begin(), kTag.end(), bytes.begin())) << name;
  const std::optional<Bitmap> image = DecodeImage(std::span(bytes).subspan(kTag.size()));
  EXPECT_TRUE(image && image->Width() == width && image->Height() == height) << name;
}

TEST(ShippedContent, EveryPictureIsColorableAndAsTheCatalogueSays) {
  for (const auto& [key, image] : AllImages()) {
    SCOPED_TRACE(key);
    const PictureFile picture =
        ReadPictureFile(FileIn("Bundles/Images/android", "images.images." + key + ".android.file"));
    ExpectColorable(picture);
    EXPECT_EQ(image.at("PolygonsCount"), picture.PolygonCount());
    EXPECT_EQ(image.at("ColorsCount"), picture.Palette.size());
    EXPECT_EQ(image.at("IsOutlined"), picture.HasAreas());
  }
}

TEST(ShippedContent, TheLibraryHasEverySizeAndKind) {
  const Json library = Shipped("Images/images_0");
  const auto count = [&](const char* member) {
    return std::ranges::count_if(library, [&](const Json& image) { return image.at(member) == true; });
  };
  EXPECT_GE(library.size(), 40u);
  for (const char* kind : {"Popular", "Premium", "Hidden", "IsOutlined"}) EXPECT_GE(count(kind), 2) << kind;

  // Five limits make six size classes, and the library must have a picture in each. A limit
  // belongs to the class above it: 299 polygons fall in class 1, 300 in class 2.
  constexpr std::array kClassLimits = {120, 300, 720, 1200, 1900};
  std::set<ptrdiff_t> classes;
  for (const Json& image : library) {
    classes.insert(std::ranges::upper_bound(kClassLimits, image.at("PolygonsCount").get<int>()) - kClassLimits.begin());
  }
  EXPECT_EQ(classes.size(), kClassLimits.size() + 1);
  EXPECT_EQ(Shipped("Versions")["Versions"]["ConfigAndroid"]["EnablePremiumImages"], true);
}

TEST(ShippedContent, EveryPictureHasACommittedChecksum) {
  const Sources sources = Sources::Load(kSource);
  // Covers the dated pictures as well as the catalogue, since both need an accepted checksum.
  for (const auto& pictures : {sources.Catalogue, SampleDatedPictures(sources)}) {
    for (const PictureEntry& picture : pictures) {
      EXPECT_TRUE(sources.Checksums.contains(picture.Key)) << "run faceton-content --accept for " << picture.Drawing;
    }
  }
}

TEST(ShippedContent, EveryPictureHasItsPreviews) {
  for (const auto& [key, image] : AllImages()) {
    std::map<std::string, int> sides = {
        {"mini", 256}, {"medium", 512}, {"minicompleted", 256}, {"mediumcompleted", 512}};
    if (image.at("IsOutlined")) {
      // The loop runs over a copy, because entries added to the map itself could be visited too
      // and get the suffix twice. The preview is added afterwards, as it has no outlined twin.
      for (const auto& [variant, side] : std::map(sides)) sides[variant + "outlined"] = side;
      sides["outlined"] = 1024;
    }
    sides["preview"] = 1024;
    for (const auto& [variant, side] : sides) {
      const std::string name = fmt::format("images.images.{}.{}.file", key, variant);
      EXPECT_FALSE(FileIn("Screenshots/Defaults", name).empty());
      // Decoding is slow, and the pictures with areas have every variant.
      if (image.at("IsOutlined")) ExpectTexture("Screenshots/Defaults", name, side, side);
    }
  }
}

// Follows each name in the tables to its file and checks the size of the image there, so a renamed
// or forgotten file shows up here.
TEST(ShippedContent, AllThatTheTablesNameIsThere) {
  const auto images = AllImages();
  const Json musics = Shipped("Musics"), news = Shipped("News");
  const Json banners = Shipped("TopBannersNew"), events = Shipped("GameEvents");
  for (const Json& track : musics.at("Items")) {
    ExpectTexture("Bundles/Musics", track.at("Image"), 256, 256);
    EXPECT_FALSE(FileIn("Musics", track.at("Sound")).empty());
    EXPECT_TRUE(Shipped("Localization_ar")["Localization"]["ar"].contains(track.at("Localization")));
  }
  for (const Json& item : news.at("Items")) ExpectTexture("Bundles/News", item.at("Image"), 512, 512);
  for (const Json& banner : banners.at("Banners")) {
    // A banner file is itself JSON, and names the image along with the size that the image must
    // have.
    const Json view = Json::parse(FileIn("Bundles/TopBanners/android", banner.at("AndroidFile")));
    ExpectTexture("Bundles/TopBanners/android", view.at("Image"), view.at("Width"), view.at("Height"));
  }
  for (const Json& event : events.at("GameEvents")) {
    ExpectTexture("Bundles/GameEvents", event.at("StartIconFileName"), 474, 474);
    ExpectTexture("Bundles/GameEvents", event.at("SmallIconFileName"), 138, 126);
    EXPECT_TRUE(banners.at("Banners").contains(event.at("EventName")));
    // A reward picture must exist and be hidden, so that it does not appear in the library before
    // it is won.
    for (const Json& level : event.at("Levels")) EXPECT_EQ(images.at(level.at("RewardImage")).at("Hidden"), true);
  }
}

TEST(ShippedContent, AllThatTheSettingsNameIsThere) {
  const auto images = AllImages();
  const Json config = ReadJson(kAssets / "Settings/game_config.json");
  for (const Json& sound : config.at("Sounds")) EXPECT_TRUE(fs::exists(kAssets / sound.get<std::string>())) << sound;

  // The tutorial picture has to be small, with several colours and without areas.
  const Json& tutorial = images.at(config.at("GameConfigs").at("tutorial_image"));
  EXPECT_LT(tutorial.at("PolygonsCount"), 120);
  EXPECT_GE(tutorial.at("ColorsCount"), 4);
  EXPECT_EQ(tutorial.at("IsOutlined"), false);

  const std::string categories = config.at("RemoteConfigs").at("categories_order");
  for (const auto& [key, image] : images) {
    // The order is a single string, so each category is looked for within its text.
    for (const Json& category : image.at("Categories"))
      EXPECT_THAT(categories, testing::HasSubstr(category.get<std::string>()));
  }
  for (const Json list = ReadJson(kAssets / "Settings/achievements.json"); const Json& row : list.at("Achievements")) {
    // Not every achievement gives pictures; one without the member counts as having none.
    for (const Json& reward : row.value("PictureRewards", Json::array()))
      EXPECT_EQ(images.at(reward).at("Hidden"), true);
  }
}

TEST(ShippedContent, NoTableOrSettingNamesAHost) {
  for (const char* folder : {"Data", "Settings"}) {
    for (const fs::path& file : fs::recursive_directory_iterator(kAssets / folder)) {
      if (fs::is_directory(file)) continue;
      const std::string text = ReadText(file);
      // The marks cover web and mail addresses, and the search runs over the raw text, so keys are
      // covered as well as values.
      for (const char* mark : {"http:", "https:", "mailto:", "www."}) EXPECT_EQ(text.find(mark), text.npos) << file;
    }
  }
}

TEST(ShippedContent, EveryHiddenPictureCanBeWon) {
  // Joins the text of everything that can hand out a picture: achievements, game config, news,
  // banners and events. A hidden picture whose key is nowhere in it could never be reached.
  std::string givers =
      ReadText(kAssets / "Settings/achievements.json") + ReadText(kAssets / "Settings/game_config.json");
  for (const char* table : {"News", "TopBannersNew", "GameEvents"}) givers += Shipped(table).dump();
  for (const auto& [key, image] : AllImages()) {
    if (image.at("Hidden")) EXPECT_NE(givers.find(key), givers.npos) << key;
  }
}

TEST(ShippedContent, NoEventPairsAFamilyWithAMoodTwice) {
  using namespace std::chrono;
  const Schedule schedule = PlanSchedule(Sources::Load(kSource), 2026y / January / 1, 2026y / December / 1);
  for (const ScheduledEvent& event : schedule.Events) {
    std::set<std::string> looks;
    for (const PictureEntry& picture : event.Pictures) {
      // Only the part before the @ counts as the look, so two drawings that differ after it are
      // still a repeat. A name without an @ is compared whole.
      EXPECT_TRUE(looks.insert(picture.Drawing.substr(0, picture.Drawing.find('@'))).second) << picture.Drawing;
    }
  }
}

TEST(ShippedContent, TheFileListsNameEveryFile) {
  const Json paths = ReadJson(kAssets / "StreamingConfig.json").at("_embeddedPathDictionary");
  // A multiset keeps repeated names, so the same file name in two folders fails the count of one
  // below.
  const std::multiset<std::string> names = ReadJson(kAssets / "StreamingFiles.json");
  size_t files = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(kAssets)) {
    // Files directly in the assets folder are left out; the two lists themselves are among them.
    if (fs::is_directory(file) || file.parent_path() == kAssets) continue;
    EXPECT_TRUE(paths.contains(file.lexically_relative(kAssets).string())) << file;
    EXPECT_EQ(names.count(file.filename()), 1u) << file;
    ++files;
  }
  // Each file was found in the list above, so equal totals mean that the list names no file that
  // is missing.
  EXPECT_EQ(paths.size(), files);
}

TEST(ShippedContent, EachLanguageHasEveryTextAndCarriesEnglish) {
  const Json english = Shipped("Localization_en")["Localization"]["en"];
  for (const std::string language : {"en", "es", "ar"}) {
    const Json tables = Shipped("Localization_" + language).at("Localization");
    // Each language file also carries the full English table, identical to the one in the English
    // file.
    EXPECT_EQ(tables.at("en"), english);
    EXPECT_EQ(tables.at(language), ReadJson(kServer / "texts/localization" / language));
    // A text that is absent reads as empty here, so a missing translation and a blank one fail
    // alike.
    for (const auto& text : english.items()) EXPECT_NE(tables.at(language).value(text.key(), ""), "") << text.key();
  }
}

TEST(ShippedContent, IsShownOnContactSheets) {
  const fs::path screens = FACETON_SOURCE_DIR "/build/screens";
  // Runs the built program on the existing output folder to draw the sheets, then checks that the
  // first one decodes as an image.
  RunProgram({FACETON_BUILD_DIR "/faceton-content", "--out", FACETON_BUILD_DIR, "--sheets", screens});
  EXPECT_TRUE(DecodeImage(ToBytes(ReadText(screens / "pictures_01.png"))));
}

}  // namespace
}  // namespace Kavento::Faceton
