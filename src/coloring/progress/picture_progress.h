#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/models/progress_images_model.h"

namespace Kavento::Faceton {

class AssetImage;
class LayerImageItem;
class RuntimeGameConfig;
struct LongTapTimeAndCountSignal;

/// Keeps the open picture's progress record, and its entry in the progress index in step with it. All of that is in
/// memory; ProgressSaver writes it. A component of the picture's object.
class PictureProgress : public Component {
 public:
  explicit PictureProgress(AssetImage& picture) : _picture(picture) {}

  /// Its mask holds only indices of the picture, in the order of their filling.
  const ProgressRecord& Record() const { return _imageProgress; }
  /// Whether anything happened that the saved record lacks.
  bool IsProgressAfterSave() const { return _isUseSymbolAfterSaveProgress; }

  /// What the player did before stays as it is until the first fill.
  void Restart() { _restartImage = true; }
  void Restore(const ProgressRecord& record);
  bool IsFinishedRecord() const;
  /// Mends whatever a finished picture's record, if it `wasSaved`, and the list of completed pictures lack.
  void RestoreAsFinished(bool wasSaved);

  /// False when the mask has the polygon already.
  bool AddToMask(const LayerImageItem& item, Vec2 point);
  /// The player filled something: the picture counts as being worked on from now.
  void Touch();
  void SetProgress(float progress);
  void SetCompleted();

  /// Colouring time runs from the last of these two.
  void RestartClock();
  void BookTime();

  /// Writes the record, if anything happened since it was last written with success.
  void Write();
  /// The same, and the boosters with it, whether or not the record has changed.
  void WriteWithBoosters();
  /// The same without waiting for the disk. As that may yet fail, the next Write() is still due.
  void WriteInBackground();

 private:
  void Awake() override;
  void AddLongTapTimeAndCount(const LongTapTimeAndCountSignal& signal);
  void StartWork();
  void UndoCompletion();
  void Publish();

  Injected<RuntimeGameConfig> _runtimeGameConfig;

  AssetImage& _picture;
  ProgressRecord _imageProgress;
  bool _restartImage = false;
  bool _isWorkStarted = false;
  bool _isUseSymbolAfterSaveProgress = false;
  double _timeSession = 0;
};

}  // namespace Kavento::Faceton
