/*
 * Builds the content in one run: it reads the sources and the ledger, plans jobs, runs them with a
 * cache and puts tables around their products. Planning has to be complete before the jobs run,
 * and facts about pictures exist only afterwards, when pages and events need them. The results
 * gather in one output tree, which is written near the end, followed by the ledger. Errors are
 * thrown, so a failed check stops the run before those two steps.
 */
#include "content/library/content_build.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/library/documents.h"
#include "content/output/output_tree.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;
using Use = JobPlanner::Use;

/// Any other folder of the sources ships as it is, under its name with a capital.
constexpr std::array kBuiltFolders = {"drawings", "music", "sounds", "texts"};

std::string DefaultPath(const std::string& saveFile) { return "Data/" + saveFile + ".save.json"; }

/// One run of the tool: plans the jobs, runs them, and writes the tables around their products.
class ContentBuild {
 public:
  explicit ContentBuild(const BuildOptions& options)
      : _options(options),
        _sources(Sources::Load(options.Source)),
        _ledger(Ledger::Load(LedgerFile(), options.Today)),
        _schedule(PlanSchedule(_sources, _ledger.FirstRun, _ledger.LastRun)),
        _planner(_sources) {}

  void Run(std::ostream& progress) {
    const Document musics = MusicsDocument(_sources, _planner);
    const Document news = NewsDocument(_sources, _planner);
    const Document topBanners = TopBannersDocument(_sources, _schedule, _planner);
    // Not const like the documents above, because its pictures are listed after the jobs have run.
    Document gameEvents = GameEventsDocument(_schedule, _planner);
    _planner.AddSounds();
    _planner.AddSprites();
    PlanPictures();

    MakeFiles(progress);
    // Needs the facts that MakeFiles gathers, and comes before any table is added, so changed
    // polygons end the run early.
    _options.AcceptGeometry ? RecordChecksums() : VerifyChecksums();
    ListEventPictures(gameEvents, _schedule, _facts);

    AddPages();
    AddTexts();
    AddTable("Musics", "musics", "Musics", musics);
    AddTable("News", "news", "News", news);
    AddTable("TopBanners", "top_banners", "TopBannersNew", topBanners);
    AddTable("GameEvents", "game_events", "GameEvents", gameEvents);
    AddServers();
    // Copies the versions stamped so far, so it has to follow each step that stamps one.
    AddVersions();
    AddPlainFolders();
    // Lists the paths shipped so far, so it has to follow the other steps that ship files.
    AddFileLists();
    _tree.Write(_options.Out, _ledger);
    _ledger.Save(LedgerFile());
  }

 private:
  fs::path LedgerFile() const { return _options.Out / "content-ledger.json"; }

  void PlanPictures() {
    const auto plan = [&](const std::vector<PictureEntry>& pictures) {
      for (const PictureEntry& picture : pictures) {
        // Each key can be planned once here: for a second picture with the same key emplace
        // reports false, and the build stops.
        if (_pictureJobs.emplace(picture.Key, _planner.AddPicture(picture, Use::ShippedAndServed)).second) continue;
        throw std::runtime_error(fmt::format("catalogue.json: the key {} is that of a dated picture", picture.Key));
      }
    };
    std::ranges::for_each(_schedule.Pages, plan);
    for (const ScheduledEvent& event : _schedule.Events) plan(event.Pictures);

    _guarded = _sources.Catalogue;
    for (const PictureEntry& sample : SampleDatedPictures(_sources)) {
      // Samples are planned so that their polygons can be checked too. A key that is already there
      // keeps its first job.
      _pictureJobs.emplace(sample.Key, _planner.AddPicture(sample, Use::Nowhere));
      _guarded.push_back(sample);
    }
  }

  void MakeFiles(std::ostream& progress) {
    const fs::path cache = _options.Cache.empty() ? _options.Out / "content-cache" : _options.Cache;
    const std::vector<StoredProduct> products = RunJobs(_planner.Jobs(), cache, progress);
    for (size_t job = 0; job < products.size(); ++job)
      _tree.Add(products[job], _planner.UseOf(job) == Use::ShippedAndServed);
    for (const auto& [key, job] : _pictureJobs) _facts[key] = PictureFacts::From(products[job]);
  }

  void RecordChecksums() const {
    // Starting from an empty object drops the keys that are no longer guarded.
    nlohmann::json checksums = nlohmann::json::object();
    for (const PictureEntry& picture : _guarded) checksums[picture.Key] = _facts.at(picture.Key).Checksum;
    WriteBytes(_sources.ChecksumsFile(), ToBytes(checksums.dump(2) + "\n"));
  }

  void VerifyChecksums() const {
    std::string changes;
    for (const PictureEntry& picture : _guarded) {
      const auto recorded = _sources.Checksums.find(picture.Key);
      // A picture with no recorded checksum passes, so a new one does not stop the build. Changes
      // are gathered before the throw, so that one run names them all.
      if (recorded == _sources.Checksums.end() || recorded->second == _facts.at(picture.Key).Checksum) continue;
      changes +=
          fmt::format("{}: the polygons of picture {} have changed\n", _sources.OriginOf(picture.Drawing), picture.Key);
    }
    if (changes.empty()) return;
    throw std::runtime_error(
        changes + "Saved progress would no longer fit. Use a new key, or --accept if no player has the old picture.");
  }

  void AddPages() {
    Document index = Document::object();
    for (const std::vector<PictureEntry>& page : _schedule.Pages) {
      // Pages are numbered from 0 by the size of the index so far. The same text is shipped,
      // served and digested, so the digest in the index fits both copies.
      const std::string number = std::to_string(index.size()), images = PageDocument(page, _facts).dump();
      _tree.Ship(DefaultPath("Images/images_" + number), images);
      _tree.Serve("page/" + number, images);
      index[number] = {{"Page", number}, {"Modified", DigestOf(images)}, {"Items", page.size()}};
    }
    _tree.Ship(DefaultPath("Pages"), index.dump());
    _tree.Serve("pages", index.dump());
    StampVersion("Images", index);
  }

  void AddTexts() {
    const int64_t version = StampVersion("Localization", _sources.Localization);
    for (const auto& [language, table] : _sources.Localization) {
      // A shipped file also carries the default language, which must therefore be among the
      // sources; the served one holds a single language.
      const Texts tables = {{language, table}, {kDefaultLanguage, _sources.Localization.at(kDefaultLanguage)}};
      _tree.Ship(DefaultPath("Localization_" + language),
                 Document{{"Timestamp", version}, {"Localization", tables}}.dump());
      _tree.Serve("texts/localization/" + language, Document(table).dump());
    }
  }

  void AddTable(const std::string& name, const std::string& serverPath, const std::string& saveFile, Document table) {
    // Stamped before the timestamp goes in, so that the version follows from the content and not
    // from itself.
    const int64_t version = StampVersion(name, table);
    table["Timestamp"] = version;
    _tree.Ship(DefaultPath(saveFile), table.dump());
    _tree.Serve(serverPath, table.dump());
  }

  void AddServers() {
    const Document servers = {{"Servers", _options.Servers}};
    StampVersion("Servers", servers);
    _tree.Serve("servers", servers.dump());
  }

  int64_t StampVersion(const std::string& table, const Document& content) {
    // Besides returning the version, this keeps it under the table's name for AddVersions to list.
    return _versions[table] = _ledger.VersionOf(table, content.dump());
  }

  void AddVersions() {
    Document versions = _versions;
    for (const char* platform : {"ConfigIos", "ConfigAndroid"}) versions[platform] = {{"EnablePremiumImages", true}};
    const std::string text = Document{{"Versions", versions}}.dump();
    _tree.Ship(DefaultPath("Versions"), text);
    _tree.Serve("versions", text);
  }

  void AddPlainFolders() {
    for (const fs::path& file : fs::recursive_directory_iterator(_sources.Folder)) {
      const fs::path relative = file.lexically_relative(_sources.Folder);
      // Skips files that lie directly in the source folder, folders that the build handles itself,
      // and directory entries. A file icons/a.png passes and ships as Icons/a.png.
      if (!relative.has_parent_path() || std::ranges::count(kBuiltFolders, *relative.begin()) > 0 ||
          fs::is_directory(file))
        continue;
      std::string path = relative;
      path.front() = static_cast<char>(std::toupper(path.front()));
      _tree.Ship(path, ReadText(file));
    }
  }

  void AddFileLists() {
    nlohmann::json paths, names;
    // The two lists do not name themselves, since both are shipped after this loop.
    for (const std::string& path : _tree.ShippedPaths()) {
      paths[path] = 0;
      names.push_back(fs::path(path).filename());
    }
    const nlohmann::json config = {{"_embeddedPathDictionary", paths}, {"_ignorePaths", nlohmann::json::array()}};
    _tree.Ship("StreamingConfig.json", config.dump());
    _tree.Ship("StreamingFiles.json", names.dump());
  }

  // The order of these members matters, because they are set up as declared: the ledger's path
  // needs the options, the schedule needs the sources and the ledger, and the planner needs the
  // sources.
  const BuildOptions& _options;
  const Sources _sources;
  Ledger _ledger;
  const Schedule _schedule;
  JobPlanner _planner;
  // The index of each picture's job, which is also the index of its product.
  std::map<std::string, size_t> _pictureJobs;
  /// The pictures that have committed checksums.
  std::vector<PictureEntry> _guarded;
  // Empty until the jobs have run. Each guarded picture needs an entry, or at() throws when its
  // checksum is looked up.
  FactsByKey _facts;
  std::map<std::string, int64_t> _versions;
  OutputTree _tree;
};

}  // namespace

void BuildContent(const BuildOptions& options, std::ostream& progress) { ContentBuild(options).Run(progress); }

}  // namespace Kavento::Faceton
