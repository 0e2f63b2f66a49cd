#pragma once

#include "content/library/sources.h"
#include "content/output/workshop.h"

namespace Kavento::Faceton {

class Canvas;
struct PictureFile;

/// The figures that the catalogue and the checksums need of a built picture.
struct PictureFacts {
  static PictureFacts From(const StoredProduct& product);

  int Polygons = 0;
  int Colors = 0;
  bool HasAreas = false;
  /// Of all that saved progress relies on: the polygons, in their order.
  std::string Checksum;
};

/// Plans the files that take time to make. The names that it returns change with their files' content, since
/// devices keep a file under its name for good. The sources must outlive it.
class JobPlanner {
 public:
  /// Where a job's files go.
  enum class Use { Nowhere, Shipped, ShippedAndServed };

  explicit JobPlanner(const Sources& sources) : _sources(sources) {}

  /// The picture file with its previews, or with Use::Nowhere only its facts. Returns the job's position.
  size_t AddPicture(const PictureEntry& entry, Use use);
  std::string AddBanner(const Banner& banner);
  std::string AddStartIcon(const std::string& event, const std::string& drawing);
  std::string AddSmallIcon(const std::string& event, const std::string& drawing);
  std::string AddNewsImage(const NewsItem& item);
  std::string AddCover(const MusicEntry& track);
  std::string AddMusic(const MusicEntry& track);
  void AddSounds();
  void AddSprites();

  const std::vector<Job>& Jobs() const { return _jobs; }
  Use UseOf(size_t job) const { return _uses[job]; }

 private:
  using Painter = std::function<Canvas(const PictureFile&)>;

  size_t Add(Use use, Job job);
  std::string AddArtwork(const std::string& stem, const std::string& drawing, const std::string& options,
                         Painter paint);

  const Sources& _sources;
  std::vector<Job> _jobs;
  std::vector<Use> _uses;
};

}  // namespace Kavento::Faceton
