#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// Language, then text key, to text.
using Texts = std::map<std::string, std::map<std::string, std::string>>;

/// A picture of the library, of a day or of an event.
struct PictureEntry {
  std::string Key;
  /// A name for Sources::LoadDrawing, as is every field called Drawing.
  std::string Drawing;
  std::vector<std::string> Categories;
  bool Popular = false;
  bool Premium = false;
  bool Hidden = false;
  bool Easy = false;
  std::string DailyDate;
  int Stage = 0;
  int Goal = 0;
};

/// The look of one month's event, every year.
struct EventTheme {
  std::string Name;
  std::map<std::string, std::string> Title;
  std::vector<std::string> Families;
  std::vector<std::string> Moods;
  Rgb Color = 0;
};

struct MusicEntry {
  std::string Name;
  std::string CoverDrawing;
  std::map<std::string, std::string> Title;
};

struct NewsItem {
  std::string Name;
  std::string Drawing;
  std::string Link;
  Texts Localization;
};

/// The game's top-banner actions, under its numbers.
enum class BannerType { OpenImage = 2, UnlockImage = 3, OpenLink = 4, Daily = 5, GameEvent = 6 };

struct Banner {
  std::string Name;
  BannerType Type = BannerType::OpenImage;
  std::string LinkTo;
  std::string Drawing;
  Rgb Color = 0;
  double Focus = 0.4;
  Texts Localization;
};

/// The lists of a content folder (docs/content.md), read and checked against each other.
struct Sources {
  /// Throws, naming the file and the entry, at the first fault.
  static Sources Load(const std::filesystem::path& folder);

  /// "fox" is drawings/fox.svg; "mandala@7" is the family's drawing for that seed.
  Drawing LoadDrawing(const std::string& name) const;
  /// The file or the generator behind such a name.
  std::string OriginOf(const std::string& name) const;
  std::filesystem::path ChecksumsFile() const { return Folder / "checksums.json"; }

  std::filesystem::path Folder;
  std::vector<PictureEntry> Catalogue;
  std::vector<std::string> DailyFamilies;
  std::vector<EventTheme> Themes;
  std::vector<MusicEntry> Tracks;
  std::vector<NewsItem> News;
  std::vector<Banner> Banners;
  /// With the titles of the tracks.
  Texts Localization;
  std::map<std::string, std::string> Checksums;
};

inline constexpr char kDefaultLanguage[] = "en";

std::string TitleKeyOf(const MusicEntry& track);

}  // namespace Kavento::Faceton
