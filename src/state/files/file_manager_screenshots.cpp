/*
 * Saves, finds, loads and deletes the pictures of image items, which come from two places: the
 * player's own screenshots and the default previews. A save converts and writes on a worker, then
 * clears the name from the two sets below, which outlive a single FileManager call and hide files
 * that still lie on disk. The loaders ask CheckUserScreenshot, which reads both sets, before they
 * choose the player's file over the default one. Files are reached through StorageManager, so a
 * failed read ends as empty bytes in the callback.
 */
#include <set>

#include "engine/core/workers.h"
#include "engine/scene/runtime.h"
#include "engine/storage/files.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/files/file_manager.h"
#include "state/files/image_file.h"
#include "state/runtime_game_config.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

using AdvancedMethods::SafeInvoke;
using GameEnums::DevicePower;

// Best first, as LoadScreenshotFile takes the first one that has a usable file. It is also the
// list of powers that have a screenshot at all: DeleteScreenshot ignores a power that is not in
// it.
constexpr DevicePower kQualities[] = {DevicePower::HIGHT, DevicePower::MEDIUM, DevicePower::LOW};

/// The names of the player's screenshots whose deletion failed. Each counts as gone, and goes at the end of a later
/// scene unless a new screenshot takes its place first. Main thread only.
std::set<std::string> doomedScreenshots;
// The set is a global and would carry names over into the next game. The comma expression
// registers the reset during static initialization, and the bool exists to give it a place to run.
[[maybe_unused]] const bool kNoneDoomedInEachGame = (Runtime::AddFreshStart([] { doomedScreenshots.clear(); }), true);

/// The names of the player's screenshots that were read and did not decode, and how often one was found. Main thread
/// only.
std::set<std::string> damagedScreenshots;
// Counts reports, not files: the same name reported twice gives 2 here and one entry in the set. A
// later good save takes the name out of the set but does not lower this.
int damagesFound = 0;
[[maybe_unused]] const bool kNoneDamagedInEachGame = (Runtime::AddFreshStart([] {
                                                        damagedScreenshots.clear();
                                                        damagesFound = 0;
                                                      }),
                                                      true);

/// Turns a screenshot's pixels into its file, on a worker.
struct ScreenshotConversion {
  /// Empty when the result would count as no picture.
  Bytes operator()() {
    // The pixels are moved out, so a conversion can run once.
    Bytes png = ImageFile::EncodePng(std::move(Pixels), Size, Invert);
    // This only logs; the size check below decides. With a SmallestFile of 100, a PNG of 1 to 25
    // bytes is logged, and an empty one is not.
    if (!png.empty() && png.size() <= SmallestFile / 4) {
      const std::string message = fmt::format("LogErrorEncode32 {} {} {}", FileName, png.size(), PreviousFileName);
      DebugManager::LogException(std::runtime_error(message));
    }
    // The tag is how ImageFile::Decode tells a PNG from raw pixels, so a PNG saved without it is
    // not decoded as one.
    Bytes file = SignFile ? ImageFile::Tagged(std::move(png)) : std::move(png);
    // The tag counts towards the size. The comparison must agree with TexturesManager::CoDecode,
    // which refuses a file of ScreenshotMiniSize bytes or fewer: with 100, a file of 100 bytes is
    // dropped here and one of 101 is kept.
    return file.size() > SmallestFile ? file : Bytes();
  }

  std::string FileName;
  std::string PreviousFileName;
  Bytes Pixels;
  IVec2 Size;
  bool SignFile;
  bool Invert;
  size_t SmallestFile;
};

}  // namespace

// The last value says that the shipped and served copies are compressed. The cached copy is stored
// unpacked.
ContentFile FileManager::DefaultPreview(const std::string& fileName) const {
  return {_gameConfig->GetScreenshotPath(false), fileName, true};
}

ContentFile FileManager::UserScreenshot(const std::string& fileName) const {
  return {_gameConfig->GetScreenshotPath(true), fileName};
}

std::optional<Path> FileManager::UserScreenshotPath(const std::string& fileName) const {
  return StorageManager::GetLocalPath(UserScreenshot(fileName));
}

// A doomed or damaged file is still on disk, so IsCached alone would offer it again. The sets are
// asked first, which also spares a look at the disk.
bool FileManager::CheckUserScreenshot(const std::string& fileName) const {
  return !doomedScreenshots.contains(fileName) && !IsScreenshotDamaged(fileName) &&
         StorageManager::IsCached(UserScreenshot(fileName));
}

void FileManager::SetScreenshotDamaged(const std::string& fileName) {
  damagedScreenshots.insert(fileName);
  ++damagesFound;
}

bool FileManager::IsScreenshotDamaged(const std::string& fileName) const {
  return damagedScreenshots.contains(fileName);
}

int FileManager::ScreenshotDamages() const { return damagesFound; }

// Asks the cache alone: a copy among the shipped assets does not count.
bool FileManager::CheckCompletedScreenshot(const std::string& fileName) const {
  return StorageManager::IsCached(DefaultPreview(fileName));
}

// The answer may come frames later, so the key and the callback are held by value. `isUsers` is
// passed through to tell the receiver which of the two pictures it got; empty bytes mean that the
// load failed.
void FileManager::LoadPreview(const std::string& imageKey, ContentFile file, bool isUsers, PreviewCallback callback) {
  _storageManager->GetFile(GameEnums::FileDownloadPriority::Preview, std::move(file),
                           [imageKey, isUsers, callback = std::move(callback)](Bytes bytes) {
                             SafeInvoke(callback, imageKey, std::move(bytes), isUsers);
                           });
}

// A held texture answers first, and then nothing is read. Otherwise the player's file is used if
// the image is worked on and the file is usable, and the default preview if not. With
// `ignoreDefault` and no such file, no load starts and `callback` is not called.
void FileManager::LoadScreenshotFile(const std::string& imageKey, const std::string& fileName, bool ignoreDefault,
                                     PreviewCallback callback, TextureCallback textureCallback) {
  if (AnswerHeldTexture(fileName, textureCallback)) return;
  if (_runtimeGameConfig->IsImageWorkedOn(imageKey) && CheckUserScreenshot(fileName)) {
    LoadPreview(imageKey, UserScreenshot(fileName), true, std::move(callback));
  } else if (!ignoreDefault) {
    LoadPreview(imageKey, DefaultPreview(fileName), false, std::move(callback));
  }
}

// Looks for the best own screenshot up to `maxQuality` and tells which one it took. With MEDIUM
// allowed and only LOW on disk, HIGHT is skipped, MEDIUM fails the check, and LOW is loaded with
// `quality` set to LOW. On false no callback is called, `imageFile` is empty and `quality` holds
// the last power tried, if there was one.
bool FileManager::LoadScreenshotFile(const std::string& imageKey, const ImageModel& imageItem, DevicePower maxQuality,
                                     bool ignoreDefault, PreviewCallback callback, TextureCallback textureCallback,
                                     DevicePower& quality, std::string& imageFile) {
  for (const DevicePower tried : kQualities) {
    if (tried > maxQuality) continue;
    quality = tried;
    imageFile = imageItem.GetScreenshot(tried);
    if (!CheckUserScreenshot(imageFile)) continue;
    // Moving the callbacks inside the loop is fine because the function returns right after.
    LoadScreenshotFile(imageKey, imageFile, ignoreDefault, std::move(callback), std::move(textureCallback));
    return true;
  }
  imageFile.clear();
  return false;
}

void FileManager::LoadCompletedScreenshotFile(const std::string& imageKey, const std::string& fileName,
                                              PreviewCallback callback, TextureCallback textureCallback) {
  if (AnswerHeldTexture(fileName, textureCallback)) return;
  LoadPreview(imageKey, DefaultPreview(fileName), false, std::move(callback));
}

// False means that `maxQuality` is below LOW; then nothing is loaded and `quality` is untouched.
// Unlike the search above, this one does not step down to a lower quality.
bool FileManager::LoadCompletedScreenshotFile(const std::string& imageKey, const ImageModel& imageItem,
                                              DevicePower maxQuality, PreviewCallback callback,
                                              TextureCallback textureCallback, DevicePower& quality) {
  if (maxQuality < DevicePower::LOW) return false;
  quality = maxQuality;
  const std::string completed = imageItem.GetCompletedScreenshot(quality);
  const std::string own = imageItem.GetScreenshot(quality);
  // The player's own picture stands in only when the completed one is not cached and the own one
  // is usable. In the other cases the completed one is requested, which may download it.
  if (!CheckCompletedScreenshot(completed) && CheckUserScreenshot(own)) {
    LoadScreenshotFile(imageKey, own, false, std::move(callback), std::move(textureCallback));
  } else {
    LoadCompletedScreenshotFile(imageKey, completed, std::move(callback), std::move(textureCallback));
  }
  return true;
}

void FileManager::SaveScreenshot(const std::string& fileName, Bytes pixels, int width, int height, bool signFile,
                                 bool invert, SavedCallback callback, std::optional<DateTime> dated) {
  if (pixels.empty()) return SafeInvoke(callback, std::nullopt);
  // The name is exchanged when the save is requested, not when the worker runs: after saves of a
  // and then b, the conversion of b carries a as its previous name for the log.
  ScreenshotConversion convert{fileName,
                               std::exchange(_prevConvert, fileName),
                               std::move(pixels),
                               {width, height},
                               signFile,
                               invert,
                               static_cast<size_t>(_gameConfig->ScreenshotMiniSize)};
  _globalCoroutineManager->StartRoutine(CoSaveScreenshot(fileName, std::move(convert), std::move(callback), dated));
}

void FileManager::SaveScreenshot(const std::string& fileName, const Texture& texture, bool signFile, bool invert,
                                 SavedCallback callback) {
  // The worker gets its own copy of the pixels, so the texture may change or go while the file is
  // made.
  Bytes pixels(texture.RawData().begin(), texture.RawData().end());
  SaveScreenshot(fileName, std::move(pixels), texture.Width(), texture.Height(), signFile, invert, std::move(callback));
}

// Takes a finished file: the bytes are written as they are, with no encoding, tag or check against
// the smallest size.
void FileManager::SaveScreenshot(const std::string& fileName, Bytes bytes, SavedCallback callback) {
  if (bytes.empty()) return SafeInvoke(callback, std::nullopt);
  auto takeBytes = [bytes = std::move(bytes)]() mutable { return std::move(bytes); };
  _globalCoroutineManager->StartRoutine(CoSaveScreenshot(fileName, std::move(takeBytes), std::move(callback)));
}

// One job makes and writes the file, so that it is finished even when the game quits meanwhile.
Routine FileManager::CoSaveScreenshot(std::string fileName, std::function<Bytes()> makeFile, SavedCallback callback,
                                      std::optional<DateTime> dated) {
  const std::optional<Path> path = UserScreenshotPath(fileName);
  bool isWritten = false;
  try {
    if (path) {
      // The job holds its own path, maker and date, so it needs nothing from this coroutine while
      // it runs.
      isWritten = co_await RunOnWorker([path = *path, makeFile = std::move(makeFile), dated] {
        const Bytes file = makeFile();
        if (file.empty()) return false;
        Files::Write(path, file);
        // Must follow the write, which sets the file's time to the present.
        if (dated) Files::SetLastWriteTime(path, *dated);
        return true;
      });
    }
  } catch (const FileError& error) {
    StorageManager::ReportFailure(error);
  }
  // The sets belong to the main thread, so they are changed here and not inside the job.
  if (isWritten) {
    StorageManager::ForgetFailure(*path);
    // The new file has taken the doomed one's place. If the name stayed, CheckUserScreenshot would
    // hide the new file and DeleteDoomedScreenshots would delete it.
    doomedScreenshots.erase(fileName);
    damagedScreenshots.erase(fileName);
  }
  // The path is given only for a file that was written. A bad name, a picture that is too small
  // and a failed write all give nullopt.
  SafeInvoke(callback, isWritten ? path : std::nullopt);
}

// DeleteCached also returns true when there is no file, so a missing screenshot is not doomed. One
// that cannot be deleted is hidden at once by its entry in the set.
void FileManager::DeleteScreenshot(const std::string& fileName) {
  if (StorageManager::DeleteCached(UserScreenshot(fileName))) {
    doomedScreenshots.erase(fileName);
  } else {
    doomedScreenshots.insert(fileName);
  }
}

// The predicate does the deleting, and a name leaves the set when its file is gone. If one of
// three fails again, that one stays for the next call.
void FileManager::DeleteDoomedScreenshots() {
  std::erase_if(doomedScreenshots,
                [this](const std::string& fileName) { return StorageManager::DeleteCached(UserScreenshot(fileName)); });
}

void FileManager::DeleteScreenshot(DevicePower power, const ImageModel& imageItem) {
  if (std::ranges::count(kQualities, power) > 0) DeleteScreenshot(imageItem.GetScreenshot(power));
}

void FileManager::DeleteScreenshots(const ImageModel& imageItem) {
  for (const DevicePower power : kQualities) DeleteScreenshot(power, imageItem);
}

void FileManager::DeleteDefaultScreenshot(const std::string& fileName) {
  StorageManager::DeleteCached(DefaultPreview(fileName));
}

// Keeps the default picture of `power` and deletes the others above LOW: for LOW both HIGHT and
// MEDIUM go, for MEDIUM just HIGHT, for HIGHT just MEDIUM. The LOW one is not touched.
void FileManager::DeleteUnusedDefaultScreenshots(DevicePower power, const ImageModel& image) {
  if (power == DevicePower::NONE) return;
  for (const DevicePower larger : {DevicePower::HIGHT, DevicePower::MEDIUM}) {
    if (larger != power) DeleteDefaultScreenshot(image.GetScreenshot(larger));
  }
}

}  // namespace Kavento::Faceton
