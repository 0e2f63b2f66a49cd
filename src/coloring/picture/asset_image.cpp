/*
 * Builds the picture's symbols and polygons from its file, brings them to their saved state and
 * hands over to the colouring components. Initialize ends either in StartAfresh or, once the
 * record has been read, in ApplySavedProgress; both lead to Subscribe, which announces the
 * picture. From then on PlayViewerTweenSignal decides between logging the start, showing the win
 * menu and starting to colour. The shared RuntimeGameConfig::ImageColoringMode steers these
 * choices and is rewritten on the way, so the order of the steps matters.
 */
#include "coloring/picture/asset_image.h"

#include "coloring/areas/picture_areas.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/fills/symbol_picker.h"
#include "coloring/finish/coloring_replay.h"
#include "coloring/finish/finish_sequence.h"
#include "coloring/format/picture_file.h"
#include "coloring/picture/picture_analytics.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/progress/progress_saver.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "shell/config/game_config.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/models/musics_model.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

/// A new game has won nothing yet.
[[maybe_unused]] const bool kNoWinInEachNewGame =
    (Runtime::AddFreshStart([] { AssetImage::ShowWinAnim = false; }), true);

}  // namespace

using Mode = GameEnums::ImageColoringMode;

// Each threshold reached adds one level to SuperSimple: 299 polygons stay there, and 700 pass both
// 300 and 700 and land two levels up. The enum's values must therefore follow one another without
// gaps.
GameEnums::ImageDifficulty AssetImage::GetImageDifficulty(int polygons) {
  constexpr int kFirstCountOfNextDifficulty[] = {300, 700, 1200, 1900};
  int difficulty = static_cast<int>(GameEnums::ImageDifficulty::SuperSimple);
  for (const int count : kFirstCountOfNextDifficulty) difficulty += polygons >= count;
  return static_cast<GameEnums::ImageDifficulty>(difficulty);
}

bool AssetImage::IsOnlyViewed() {
  return RuntimeGameConfig::ImageColoringMode == Mode::GenerateScreen && !TutorialManager::Activate();
}

void AssetImage::Initialize(std::shared_ptr<const PictureFile> file, std::shared_ptr<ImageModel> imageItem) {
  Instance = this;
  ShowWinAnim = false;
  _file = std::move(file);
  _imageItem = std::move(imageItem);
  // Has to exist before BuildPalette, which passes it to the constructor of each polygon.
  _coordinator = Owner().AddComponent<PolygonCoordinator>(*this);
  BuildPalette();
  currPolygonCount = PolygonCount();
  currColorCount = ColorCount();
  AddComponents();
  Owner().Wake();
  CatchUpWithMusic();

  const Mode mode = RuntimeGameConfig::ImageColoringMode;
  if (TutorialManager::Activate() || (mode != Mode::Continue && mode != Mode::GenerateScreen)) return StartAfresh();
  // On this path Subscribe is reached only through the callback, so the picture is not announced
  // before its saved state has been applied.
  _runtimeGameConfig->LoadProgressImage(Key(), Guarded(this, &AssetImage::ApplySavedProgress));
}

const std::string& AssetImage::Key() const { return _imageItem->Key; }

std::string AssetImage::ImageCategory() const {
  return _imageItem->Categories.empty() ? "" : _imageItem->Categories.front();
}

bool AssetImage::IsGameEventPicture() const { return GameEventsManager::Instance->IsGameEventPicture(Key()); }

GameEnums::ImageSize AssetImage::ImageSize() const {
  return static_cast<GameEnums::ImageSize>(GameEnums::GetImageSize(PolygonCount()));
}

int AssetImage::GetProgress() const { return static_cast<int>(_progress->Record().Progress * 100); }

void AssetImage::CheatColor() {
  if (!_progress->Record().Completed) _fills->FillEverything();
}

void AssetImage::OnDestroy() {
  // _progress is set late in Initialize, so a picture destroyed before that logs no leave.
  if (_progress && !_runtimeGameConfig->IsImageInCompleted(Key())) PictureAnalytics::LogLeave(*this);
  RuntimeGameConfig::ViewMode = GameEnums::ImageListMode::WorkHistory;
  ShowWinAnim = false;
}

void AssetImage::BuildPalette() {
  for (const PictureColor& color : _file->Palette) {
    // _generateSymbols points into _symbols, and polygons keep references to their symbol. Both
    // stay valid because a deque does not move its elements when it grows at the end.
    LayerSymbolItem& symbol = *_generateSymbols.emplace_back(&_symbols.emplace_back());
    symbol.Key = color.Key;
    symbol.Color = Color32{color.Rgba[0], color.Rgba[1], color.Rgba[2], color.Rgba[3]}.ToColor();
    // The new symbol is already counted, so the first gets 1, the number of its palette entry.
    // This and the colour must be set before the loop below, since the LayerImageItem constructor
    // reads them.
    symbol.TextureId = ColorCount();
    symbol.AutoSelect = color.AutoSelect;
    for (const PicturePolygon& shape : color.Polygons) {
      symbol.AddItem(_images.emplace_back(*_coordinator, symbol, shape));
    }
  }
  // The range is known only when all polygons exist, hence the second pass. With areas from 2 to
  // 10, an area of 5 gets (5 - 2) / (10 - 2) = 0.375.
  const auto [smallest, largest] = std::ranges::minmax_element(_images, {}, &LayerImageItem::MeshSquareSize);
  for (LayerImageItem& item : _images) {
    item.SetNormalizeSize(InverseLerp(smallest->MeshSquareSize(), largest->MeshSquareSize(), item.MeshSquareSize()));
  }
}

void AssetImage::AddComponents() {
  _progress = Owner().AddComponent<PictureProgress>(*this);
  _saver = Owner().AddComponent<ProgressSaver>(*this);
  _fills = Owner().AddComponent<PictureFills>(*this);
  _picker = Owner().AddComponent<SymbolPicker>();
  _areas = Owner().AddComponent<PictureAreas>(*this);
  _replay = Owner().AddComponent<ColoringReplay>(*this);
  _finish = Owner().AddComponent<FinishSequence>(*this);
}

// Compares the tracks unlocked with those earned: 7 completed pictures at 3 per track earn 7 / 3 =
// 2, so with one unlocked the signal is fired with 2, the total and not the difference. The early
// return also keeps a zero out of the division.
void AssetImage::CatchUpWithMusic() {
  const int picturesPerTrack = _gameConfig->CompleteImagesForUnlockMusic();
  const int unlocked = std::ssize(_runtimeGameConfig->UnlockedMusics());
  if (picturesPerTrack <= 0 || unlocked >= std::ssize(_runtimeGameConfig->Musics()->Items)) return;
  const int earned = std::ssize(_runtimeGameConfig->CompletedImages()) / picturesPerTrack;
  if (unlocked < earned) _signalBus->Fire(UnlockMusicSignal{.MustBeUnlocked = earned});
}

void AssetImage::StartAfresh() {
  if (TutorialManager::Activate() || RuntimeGameConfig::ImageColoringMode == Mode::Restart) _progress->Restart();
  Subscribe();
}

// A null record counts as finished only in GenerateScreen mode. A finished record turns Continue
// into GenerateScreen, and this has to happen before Subscribe, where IsOnlyViewed() decides
// whether the fills listen for input.
void AssetImage::ApplySavedProgress(const std::shared_ptr<ProgressRecord>& record) {
  if (record) _progress->Restore(*record);
  const bool isFinished =
      record ? _progress->IsFinishedRecord() : RuntimeGameConfig::ImageColoringMode == Mode::GenerateScreen;
  if (isFinished) {
    RuntimeGameConfig::ImageColoringMode = Mode::GenerateScreen;
    _progress->RestoreAsFinished(record != nullptr);
  }
  SetImageResultMask();
  if (!isFinished) _saver->SaveFirstScreenshot();
  Subscribe();
}

void AssetImage::SetImageResultMask() {
  // The index is the polygon's position in palette order, so a file with reordered polygons would
  // show the wrong ones filled.
  for (const auto& [index, point] : _progress->Record().Mask) _images[index].ItemComplete();
}

void AssetImage::Subscribe() {
  // Comes before the Fire below, so that a PlayViewerTweenSignal sent in answer to it is heard.
  _signalBus->Subscribe<PlayViewerTweenSignal>(this, &AssetImage::OnInitializeAssetImage);
  if (!IsOnlyViewed()) _fills->Listen();
  _signalBus->Fire(InitializeAssetImageSignal{this});
}

void AssetImage::OnInitializeAssetImage(const PlayViewerTweenSignal& signal) {
  if (signal.Full) {
    PictureAnalytics::LogStart(*this);
    _progress->RestartClock();
  } else if (IsOnlyViewed()) {
    _signalBus->Fire(ShowWinMenuSignal{.Status = GameEnums::SharingMenuStatus::PremiumImage});
  } else {
    StartColoring();
  }
}

void AssetImage::StartColoring() {
  // The tutorial reads no record, so there is nothing to continue; it starts afresh like any restart.
  const Mode mode = RuntimeGameConfig::ImageColoringMode;
  // `mode` keeps the value from before this line, which the two tests below still need.
  if (mode == Mode::Restart || !TutorialManager::Activate()) RuntimeGameConfig::ImageColoringMode = Mode::Coloring;
  if (mode == Mode::Restart) RuntimeGameConfig::StartGameState = "restart";
  if (mode == Mode::Continue && !TutorialManager::Activate()) RuntimeGameConfig::StartGameState = "continue";
  if (!_progress->Record().Mask.empty()) _fills->ShowProgress();
  if (RuntimeGameConfig::AreasAvailable() && _file->HasAreas()) return _areas->ShowFirstOutline();
  _picker->Offer(_generateSymbols);
}

}  // namespace Kavento::Faceton
