/*
 * Turns a folder of JSON lists into typed records and stops with an exception at a broken rule.
 * ReadList handles what the identified lists share, namely parsing, plain and unique identifiers,
 * and error messages that carry the entry's number, and it hands each entry to an EntryReader
 * method. That reader holds a reference to the Sources still being filled, so the order of the
 * steps in Load matters: the texts come first, then the catalogue, and the banners after it.
 * Drawings are only named and checked here; LoadDrawing later parses or generates them on demand.
 */
#include "content/library/sources.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/drawing/svg_reader.h"
#include "content/generators/generators.h"
#include "content/output/files.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t kMonths = 12;
// Any number of eighteen decimal digits fits a signed 64-bit integer.
constexpr size_t kLongestKey = 18;

// The arguments are evaluated before the condition is tested, so they must be valid to compute
// even when nothing is wrong.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!condition) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

// Optional members fall back to defaults, so without this check a misspelt "premuim" would quietly
// leave a picture not premium.
void AllowOnly(const json& entry, std::initializer_list<std::string_view> members) {
  for (const auto& member : entry.items()) {
    Require(std::ranges::count(members, member.key()) > 0, "\"{}\" is not a known member", member.key());
  }
}

template <class T>
T ReadJson(const fs::path& file) {
  // Parsing and conversion both run inside Concerning, so malformed JSON and a value of the wrong
  // type alike are reported with the file's name.
  return Concerning(file, [&] { return json::parse(ReadText(file)).get<T>(); });
}

/// Reads a file that lists entries, each with a member that no other entry may repeat.
template <class Read>
auto ReadList(const fs::path& file, const char* identifier, const Read& read) {
  std::vector<std::invoke_result_t<Read, json>> entries;
  std::set<std::string> seen;
  for (const json& entry : ReadJson<std::vector<json>>(file)) {
    entries.push_back(Concerning(fmt::format("{}: entry {}", file.string(), entries.size() + 1), [&] {
      const std::string id = entry.at(identifier);
      // The character is taken as unsigned because std::isalnum is undefined for negative values,
      // which the bytes of non-ASCII text can have.
      const bool plain =
          std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
      // all_of is true for an empty string, hence the separate test for emptiness.
      Require(plain && !id.empty(), "the {} \"{}\" is not a plain word", identifier, id);
      Require(seen.insert(id).second, "the {} \"{}\" is used twice", identifier, id);
      return read(entry);
    }));
  }
  return entries;
}

Texts ReadLocalization(const fs::path& folder) {
  Texts texts;
  // The file name without its extension is the language, so en.json fills texts["en"]. Everything
  // in the folder is parsed, and one file that is not valid JSON ends the load.
  for (const fs::path& file : fs::directory_iterator(folder)) texts[file.stem()] = ReadJson<Texts::mapped_type>(file);
  Require(texts.contains(kDefaultLanguage), "{} lacks {}.json", folder.string(), kDefaultLanguage);
  return texts;
}

/// Turns the entries of the lists into their records.
struct EntryReader {
  PictureEntry ReadPicture(const json& entry) const {
    AllowOnly(entry, {"key", "drawing", "categories", "popular", "premium", "hidden", "easy"});
    // Members read with at() are required and throw when absent; those read with value() may be
    // left out.
    PictureEntry picture{.Key = entry.at("key"),
                         .Drawing = DrawingName(entry.at("drawing")),
                         .Categories = entry.at("categories"),
                         .Popular = entry.value("popular", false),
                         .Premium = entry.value("premium", false),
                         .Hidden = entry.value("hidden", false),
                         .Easy = entry.value("easy", false)};
    Require(picture.Key.size() <= kLongestKey && picture.Key.find_first_not_of("0123456789") == std::string::npos,
            "the key \"{}\" is not a time in milliseconds", picture.Key);
    for (const std::string& category : picture.Categories) {
      // Only the default language is searched: a category "animals" needs the text
      // "category_animals" there.
      Require(Known.Localization.at(kDefaultLanguage).contains("category_" + category), "there is no text category_{}",
              category);
    }
    return picture;
  }

  EventTheme ReadTheme(const json& entry) const {
    AllowOnly(entry, {"name", "title", "families", "moods", "color"});
    // An empty list would satisfy at(), so it is refused separately.
    Require(!entry.at("families").empty(), "it names no family");
    Require(!entry.at("moods").empty(), "it names no mood");
    return {entry.at("name"), Translated(entry.at("title")), entry.at("families"), entry.at("moods"),
            ParseRgb(entry.at("color").get<std::string>())};
  }

  MusicEntry ReadTrack(const json& entry) const {
    AllowOnly(entry, {"name", "cover", "title"});
    return {entry.at("name"), DrawingName(entry.at("cover")), Translated(entry.at("title"))};
  }

  NewsItem ReadNews(const json& entry) const {
    AllowOnly(entry, {"name", "drawing", "link", "texts"});
    return {entry.at("name"), DrawingName(entry.at("drawing")), entry.value("link", ""), Translated(entry.at("texts"))};
  }

  Banner ReadBanner(const json& entry) const {
    // GameEvent has no word here, so a banner entry cannot ask for it.
    static const std::map<std::string, BannerType> kActions = {{"open", BannerType::OpenImage},
                                                               {"unlock", BannerType::UnlockImage},
                                                               {"link", BannerType::OpenLink},
                                                               {"daily", BannerType::Daily}};
    AllowOnly(entry, {"name", "action", "target", "drawing", "color", "focus", "texts"});
    const std::string action = entry.at("action");
    Require(kActions.contains(action), "\"{}\" is not an action", action);
    Banner banner{.Name = entry.at("name"),
                  .Type = kActions.at(action),
                  .LinkTo = entry.value("target", ""),
                  .Drawing = DrawingName(entry.at("drawing")),
                  .Color = ParseRgb(entry.at("color").get<std::string>()),
                  .Localization = Translated(entry.at("texts"))};
    // Without a "focus" the default of Banner stays; a value beyond the range is pulled in, so 1.5
    // becomes 1.
    banner.Focus = std::clamp(entry.value("focus", banner.Focus), 0.0, 1.0);
    // For these two types the target is a picture's key, which is looked up in the catalogue, so
    // the catalogue must already be loaded. Targets of the other types are not checked.
    if (banner.Type == BannerType::OpenImage || banner.Type == BannerType::UnlockImage) {
      Require(std::ranges::count(Known.Catalogue, banner.LinkTo, &PictureEntry::Key) > 0,
              "no picture has the key \"{}\"", banner.LinkTo);
    }
    return banner;
  }

  // A name with '@' has no file to look for and passes; any other must have its SVG file in the
  // drawings folder.
  std::string DrawingName(const std::string& name) const {
    Require(name.find('@') != name.npos || fs::exists(Known.OriginOf(name)), "there is no {}", Known.OriginOf(name));
    return name;
  }

  // Demands a text for each language loaded from the texts folder, while further languages pass.
  // The JSON comes back unchanged and converts to the type of the field that receives it.
  json Translated(const json& byLanguage) const {
    for (const auto& [language, table] : Known.Localization) {
      Require(byLanguage.contains(language), "it has no text in the language \"{}\"", language);
    }
    return byLanguage;
  }

  // A reference, not a copy, so that the reader sees the lists that Load has filled so far.
  const Sources& Known;
};

}  // namespace

Sources Sources::Load(const fs::path& folder) {
  Sources sources{.Folder = folder, .Localization = ReadLocalization(folder / "texts")};
  // bind_front copies this reader below, but each copy still refers to the same sources.
  const EntryReader reader{sources};
  sources.Catalogue = ReadList(folder / "catalogue.json", "key", std::bind_front(&EntryReader::ReadPicture, reader));
  sources.Themes = ReadList(folder / "events.json", "name", std::bind_front(&EntryReader::ReadTheme, reader));
  sources.Tracks = ReadList(folder / "music.json", "name", std::bind_front(&EntryReader::ReadTrack, reader));
  sources.News = ReadList(folder / "news.json", "name", std::bind_front(&EntryReader::ReadNews, reader));
  sources.Banners = ReadList(folder / "banners.json", "name", std::bind_front(&EntryReader::ReadBanner, reader));
  sources.DailyFamilies = ReadJson<std::vector<std::string>>(folder / "daily.json");
  sources.Checksums = ReadJson<std::map<std::string, std::string>>(sources.ChecksumsFile());
  Require(sources.Themes.empty() || sources.Themes.size() == kMonths, "{}: list a theme for each month, or none",
          (folder / "events.json").string());

  // This comes after the category checks and replaces a text that already has the same key. The
  // lookup of the title cannot fail, because Translated required every loaded language.
  for (auto& [language, table] : sources.Localization) {
    for (const MusicEntry& track : sources.Tracks) table[TitleKeyOf(track)] = track.Title.at(language);
  }
  return sources;
}

Drawing Sources::LoadDrawing(const std::string& name) const {
  return Concerning(OriginOf(name), [&] {
    const size_t mark = name.find('@');
    if (mark == name.npos) return ReadSvgDrawing(ReadText(OriginOf(name)));
    // "mandala@42" splits into the family "mandala" and the seed 42. A seed that does not start
    // with a number makes stoull throw, and Concerning adds the name.
    return GenerateDrawing(name.substr(0, mark), std::stoull(name.substr(mark + 1)));
  });
}

std::string Sources::OriginOf(const std::string& name) const {
  return name.find('@') != name.npos ? name : (Folder / "drawings" / (name + ".svg")).string();
}

std::string TitleKeyOf(const MusicEntry& track) { return "music_" + track.Name; }

}  // namespace Kavento::Faceton
