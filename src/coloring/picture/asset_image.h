#pragma once

#include <deque>
#include <memory>
#include <string>

#include "coloring/polygons/layer_image_item.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "engine/scene/component.h"
#include "state/models/progress_images_model.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class ColoringReplay;
class FinishSequence;
class GameConfig;
class PictureAreas;
class PictureFills;
class PictureProgress;
class PolygonCoordinator;
class ProgressSaver;
class RuntimeGameConfig;
class SymbolPicker;
struct ImageModel;
struct PictureFile;
struct PlayViewerTweenSignal;

/// The picture being coloured: its palette, its polygons, and the way from a file and saved progress to the first
/// selected colour. What happens afterwards is the work of the components beside it, which find each other here.
/// It is a root of the colouring scene.
class AssetImage : public Component {
 public:
  /// Null until the picture's file has been loaded.
  static inline Handle<AssetImage> Instance;
  /// The win animation is playing.
  static inline bool ShowWinAnim = false;
  /// The counts of the picture set up last, for the developers' tally.
  static inline int currPolygonCount = 0;
  static inline int currColorCount = 0;

  static GameEnums::ImageDifficulty GetImageDifficulty(int polygons);
  /// Whether the scene shows a finished picture, rather than one to colour.
  static bool IsOnlyViewed();

  /// Builds the picture and reads its saved progress, then fires InitializeAssetImageSignal. Called once.
  void Initialize(std::shared_ptr<const PictureFile> file, std::shared_ptr<ImageModel> imageItem);

  const PictureFile& File() const { return *_file; }
  ImageModel& Model() const { return *_imageItem; }
  /// The same, for work that may outlast the picture.
  std::shared_ptr<const ImageModel> SharedModel() const { return _imageItem; }
  const std::string& Key() const;
  /// Its first category in the catalogue, if it has one.
  std::string ImageCategory() const;
  bool IsGameEventPicture() const;

  /// In the order of the palette, which gives each its index.
  std::deque<LayerImageItem>& GetImageElements() { return _images; }
  const SymbolList& GetSymbols() const { return _generateSymbols; }
  int PolygonCount() const { return static_cast<int>(_images.size()); }
  int ColorCount() const { return static_cast<int>(_generateSymbols.size()); }
  GameEnums::ImageDifficulty ImageDifficulty() const { return GetImageDifficulty(PolygonCount()); }
  GameEnums::ImageSize ImageSize() const;

  /// In whole percent. It moves only when a colour is finished.
  int GetProgress() const;
  /// For developers: fills whatever is left.
  void CheatColor();

  PolygonCoordinator& Coordinator() const { return *_coordinator; }
  PictureProgress& Progress() const { return *_progress; }
  ProgressSaver& Saver() const { return *_saver; }
  PictureFills& Fills() const { return *_fills; }
  SymbolPicker& Picker() const { return *_picker; }
  PictureAreas& Areas() const { return *_areas; }
  ColoringReplay& Replay() const { return *_replay; }
  FinishSequence& Finish() const { return *_finish; }

 private:
  void OnDestroy() override;

  void BuildPalette();
  void AddComponents();
  void CatchUpWithMusic();
  void StartAfresh();
  void ApplySavedProgress(const std::shared_ptr<ProgressRecord>& record);
  void SetImageResultMask();
  void Subscribe();
  void OnInitializeAssetImage(const PlayViewerTweenSignal& signal);
  void StartColoring();

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

  std::shared_ptr<const PictureFile> _file;
  std::shared_ptr<ImageModel> _imageItem;
  std::deque<LayerSymbolItem> _symbols;
  SymbolList _generateSymbols;
  std::deque<LayerImageItem> _images;

  Handle<PolygonCoordinator> _coordinator;
  Handle<PictureProgress> _progress;
  Handle<ProgressSaver> _saver;
  Handle<PictureFills> _fills;
  Handle<SymbolPicker> _picker;
  Handle<PictureAreas> _areas;
  Handle<ColoringReplay> _replay;
  Handle<FinishSequence> _finish;
};

}  // namespace Kavento::Faceton
