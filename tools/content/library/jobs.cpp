/*
 * Plans the making of pictures, artwork, music and sounds as jobs, without doing the work yet.
 * Each job gets a subject, a text of all its inputs, and a function that makes the files when it
 * is called. The sources are read while planning, so a fault in them shows before any job runs.
 * File names are derived from the inputs, which lets the tables name files that do not exist yet.
 * The functions hold copies of what they need, not references to the planner.
 */
#include "content/library/jobs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/faceting/picture_builder.h"
#include "content/library/code_digests.h"
#include "content/painting/artwork.h"
#include "content/painting/image_files.h"
#include "content/painting/previews.h"
#include "content/sound/sounds.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;

constexpr int kFullSide = 1024, kMediumSide = 512, kMiniSide = 256;
constexpr int kStartIconSide = 474, kNewsSide = 512, kCoverSide = 256, kLogoSide = 512;

/// Gathers plain values for a digest.
struct Fingerprint {
  // Takes the raw bytes of each value. A string or vector passed here would add its pointers,
  // which differ from run to run, so callers add a size and then the elements.
  void Add(const auto&... values) { (Text.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

  std::string Text;
};

std::string DigestOfDrawing(const Drawing& drawing) {
  Fingerprint print;
  print.Add(drawing.Detail, drawing.Colors);
  // The binding has to name every member of a shape. A new member therefore stops the build here
  // instead of silently staying out of the digest.
  for (const auto& [outline, fill, spacing, sparkle, area] : drawing.Shapes) {
    // The sizes come before the lists, so that corners cannot pass from one shape to the next
    // without a change in the digest.
    print.Add(outline.size(), fill.Stops.size(), fill.From, fill.To, fill.Radial, spacing, sparkle, area);
    for (const Point& corner : outline) print.Add(corner);
    for (const Paint::Stop& stop : fill.Stops) print.Add(stop.Offset, stop.Color);
  }
  return DigestOf(print.Text);
}

std::map<std::string, std::string> FactsOf(const PictureFile& picture) {
  Fingerprint print;
  for (const PictureColor& color : picture.Palette) {
    for (const PicturePolygon& polygon : color.Polygons) {
      // The count marks where a polygon ends: 3 and then 4 vertices differ from 4 and then 3, even
      // at the same points. Colour values stay out, so recolouring alone keeps the checksum while
      // the polygons and their order stay the same.
      print.Add(polygon.Vertices.size());
      for (const glm::vec2& vertex : polygon.Vertices) print.Add(vertex);
    }
  }
  // PictureFacts::From reads these strings back under the same names; change both together.
  return {{"polygons", std::to_string(picture.PolygonCount())},
          {"colors", std::to_string(picture.Palette.size())},
          {"areas", picture.HasAreas() ? "1" : "0"},
          {"checksum", DigestOf(print.Text)}};
}

std::map<std::string, Bytes> PictureFiles(const std::string& key, const PictureFile& picture) {
  // A picture without areas gives 6 files: the picture itself, the full preview, and two previews
  // at each smaller size. One with areas gives 11.
  std::map<std::string, Bytes> files;
  files[fmt::format("Bundles/Images/android/images.images.{}.android.file", key)] = WritePictureFile(picture);
  const auto preview = [&](const std::string& variant) -> Bytes& {
    return files[fmt::format("Screenshots/Defaults/images.images.{}.{}.file", key, variant)];
  };
  preview("preview") = EncodeTextureFile(PaintUnstarted(picture, kFullSide));
  if (picture.HasAreas())
    preview("outlined") = EncodeTextureFile(PaintUnstarted(picture, kFullSide, Outlines::WithAreas));
  for (const auto& [size, side] : std::map<std::string, int>{{"mini", kMiniSide}, {"medium", kMediumSide}}) {
    preview(size) = EncodeTextureFile(PaintUnstarted(picture, side));
    preview(size + "completed") = EncodeTextureFile(PaintColored(picture, side));
    if (!picture.HasAreas()) continue;
    preview(size + "outlined") = EncodeTextureFile(PaintUnstarted(picture, side, Outlines::WithAreas));
    // Once coloured, the picture looks the same in both variants, so the finished preview is
    // copied and not painted again. References into a std::map survive the insertion of another
    // entry, which this line relies on.
    preview(size + "completedoutlined") = preview(size + "completed");
  }
  return files;
}

std::string Stamped(const std::string& stem, std::string_view content, std::string_view extension = "file") {
  // The precision cuts the digest to its first eight characters, so a name reads as stem, eight
  // characters, extension.
  return fmt::format("{}.{:.8}.{}", stem, DigestOf(content), extension);
}

// The implicit conversion to std::string compiles only where native paths consist of char, as on
// POSIX systems.
std::string NameOf(const fs::path& path) { return path.filename(); }

Job OneFileJob(std::string subject, const std::string& path, const std::string& inputs, std::function<Bytes()> make) {
  // The path is part of the inputs, so that two files made from the same drawing, such as an
  // event's start and small icons, remain different jobs.
  return {std::move(subject), path + inputs, [=] { return Product{.Files = {{path, make()}}}; }};
}

std::string_view ViewOf(BannerType type) {
  if (type == BannerType::GameEvent) return "GameEvent";
  return type == BannerType::Daily ? "Daily" : "Plain";
}

}  // namespace

PictureFacts PictureFacts::From(const StoredProduct& product) {
  // Throws if a fact is absent or a count is not a number.
  const auto& facts = product.Facts;
  return {std::stoi(facts.at("polygons")), std::stoi(facts.at("colors")), facts.at("areas") == "1",
          facts.at("checksum")};
}

size_t JobPlanner::AddPicture(const PictureEntry& entry, Use use) {
  const Drawing drawing = _sources.LoadDrawing(entry.Drawing);
  const bool withFiles = use != Use::Nowhere;
  const auto make = [drawing, withFiles, key = entry.Key] {
    const PictureFile picture = BuildPicture(drawing);
    Product product{.Facts = FactsOf(picture)};
    if (withFiles) product.Files = PictureFiles(key, picture);
    return product;
  };
  // withFiles belongs to the inputs because the same drawing yields a product with files in one
  // case and with facts alone in the other. The two uses that ship files share one text, as their
  // products are equal.
  const std::string inputs =
      fmt::format("{} {} {} {}", entry.Key, withFiles, DigestOfDrawing(drawing), kPictureCodeDigest);
  return Add(use, {_sources.OriginOf(entry.Drawing), inputs, make});
}

std::string JobPlanner::AddBanner(const Banner& banner) {
  const std::string stem = "Bundles/TopBanners/android/banners." + banner.Name;
  const std::string color = fmt::format("#{:06X}", banner.Color);
  // Colour and focus change the painting but are not part of the drawing, so they go into the
  // options and through them into the image's name.
  const std::string image =
      AddArtwork(stem + ".image", banner.Drawing, fmt::format("{} {}", color, banner.Focus),
                 [=](const PictureFile& picture) { return PaintBanner(picture, banner.Color, banner.Focus); });
  // The view names the image, so the image has to be planned first. A new image name changes this
  // text and with it the view's own stamp.
  const std::string view =
      nlohmann::ordered_json{{"View", ViewOf(banner.Type)}, {"Image", image},     {"Width", kBannerWidth},
                             {"Height", kBannerHeight},     {"BackColor", color}, {"TextColor", "#FFFFFF"}}
          .dump();
  const std::string path = Stamped(stem + ".view", view);
  Add(Use::ShippedAndServed, OneFileJob(NameOf(path), path, view, [=] { return ToBytes(view); }));
  return NameOf(path);
}

std::string JobPlanner::AddStartIcon(const std::string& event, const std::string& drawing) {
  return AddArtwork("Bundles/GameEvents/events." + event + ".start", drawing, "",
                    [](const PictureFile& picture) { return PaintColored(picture, kStartIconSide); });
}

std::string JobPlanner::AddSmallIcon(const std::string& event, const std::string& drawing) {
  return AddArtwork("Bundles/GameEvents/events." + event + ".small", drawing, "", PaintEventIcon);
}

std::string JobPlanner::AddNewsImage(const NewsItem& item) {
  return AddArtwork("Bundles/News/news." + item.Name, item.Drawing, "",
                    [](const PictureFile& picture) { return PaintColored(picture, kNewsSide); });
}

std::string JobPlanner::AddCover(const MusicEntry& track) {
  // The game keeps textures with "music.music" in their names from scene to scene.
  return AddArtwork("Bundles/Musics/music.music." + track.Name, track.CoverDrawing, "",
                    [](const PictureFile& picture) { return PaintColored(picture, kCoverSide); });
}

std::string JobPlanner::AddMusic(const MusicEntry& track) {
  // A track's score has to lie in the music folder under the track's name.
  const fs::path file = _sources.Folder / "music" / (track.Name + ".score");
  const std::string score = ReadText(file);
  const std::string path = Stamped("Musics/music." + track.Name, score, "ogg");
  Add(Use::ShippedAndServed,
      OneFileJob(file, path, score + std::string(kSoundCodeDigest), [=] { return RenderMusic(score); }));
  return NameOf(path);
}

void JobPlanner::AddSounds() {
  const fs::path folder = _sources.Folder / "sounds";
  // A library without this folder simply has no sounds.
  if (!fs::exists(folder)) return;
  // Each entry is read as a score whatever its extension, so nothing else may lie in the folder.
  // The iterator promises no order, so the jobs' positions may vary. A file click.score becomes
  // Sounds/click.wav, without a stamp.
  for (const fs::path& file : fs::directory_iterator(folder)) {
    const std::string score = ReadText(file);
    const std::string path = fmt::format("Sounds/{}.wav", file.stem().string());
    Add(Use::Shipped,
        OneFileJob(file, path, score + std::string(kSoundCodeDigest), [=] { return RenderSound(score); }));
  }
}

void JobPlanner::AddSprites() {
  const auto make = [] {
    Product product;
    product.Files["Sprites/logo.png"] = EncodePng(PaintLogo(kLogoSide));
    product.Files["Sprites/watermark.png"] = EncodePng(PaintWatermark());
    return product;
  };
  // The sprites have no source file; only the digest of the code can change their inputs.
  Add(Use::Shipped, {"sprites", fmt::format("sprites {}", kPictureCodeDigest), make});
}

size_t JobPlanner::Add(Use use, Job job) {
  // Both vectors grow together, so that a position from here fits Jobs() and UseOf() alike.
  _jobs.push_back(std::move(job));
  _uses.push_back(use);
  return _jobs.size() - 1;
}

std::string JobPlanner::AddArtwork(const std::string& stem, const std::string& name, const std::string& options,
                                   Painter paint) {
  const Drawing drawing = _sources.LoadDrawing(name);
  const std::string inputs = DigestOfDrawing(drawing) + options;
  const std::string path = Stamped(stem, inputs);
  // The drawing is captured by value, so the job builds exactly what the digest in its name was
  // taken from, even if the source file changes in the meantime.
  Add(Use::ShippedAndServed, OneFileJob(_sources.OriginOf(name), path, inputs + std::string(kPictureCodeDigest),
                                        [=] { return EncodeTextureFile(paint(BuildPicture(drawing))); }));
  return NameOf(path);
}

}  // namespace Kavento::Faceton
