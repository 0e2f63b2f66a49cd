#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

class AssetImage;
class GameConfig;
struct SaveDataSignal;

/// Decides when the open picture's record and its progress screenshot are saved: after a while of colouring, on
/// request, on leaving and on going to the background. A component of the picture's object.
class ProgressSaver : public Component {
 public:
  explicit ProgressSaver(AssetImage& picture) : _picture(picture) {}

  /// Makes a new screenshot due. The first use of a visit is saved at once; later ones arm the autosave.
  void OnColorUsed();
  /// Saves as soon as no reveal or replay runs.
  void SaveSoon();
  /// Takes a screenshot unless the picture has one.
  void SaveFirstScreenshot();
  bool IsMakingScreenshot() const { return _screenshot.IsRunning(); }

 private:
  void Awake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void SaveAssetImageData(const SaveDataSignal& signal);
  Routine CoWaitEndActionAndSave();
  Routine RealtimeSaveData(float timeout);
  bool IsAtRest() const;
  void SaveImageData();

  Injected<GameConfig> _gameConfig;

  AssetImage& _picture;
  bool _isUseSymbolFirstTime = true;
  /// The colour uses since the last screenshot.
  int _currentColoredCount = 0;
  RoutineHandle _updateImageCoroutine;
  RoutineHandle _coWaitEndActionAndSave;
  RoutineHandle _screenshot;
  Action<> _saveDataCallback;
};

}  // namespace Kavento::Faceton
