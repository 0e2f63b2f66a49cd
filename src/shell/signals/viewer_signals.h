#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/types.h"
#include "state/game_enums.h"

// The signals of the colouring scene. Pointers in a signal are good while it is delivered; callbacks may be empty.

namespace Kavento::Faceton {

class AssetImage;
class LayerImageItem;
class LayerSymbolItem;

/// A long press ended, after `Time` seconds and `Count` filled polygons.
struct LongTapTimeAndCountSignal {
  float Time = 0;
  int Count = 0;
};

struct ShowPaletteToastSignal {
  bool MagicWandHint = false;
};

struct HidePaletteToastSignal {
  bool MagicWandHint = false;
};

struct ShowLongTapHintSignal {};

/// A tap hit a polygon, whose reveal is to start after `Delay` seconds.
struct ActionLayerImageSignal {
  Vec2 ClickPosition{0};
  LayerImageItem* ImageItem = nullptr;
  float Delay = 0;
};

/// A colour or a booster was used: by the player (`Manual`), or while the picture is put together (`Generate`).
struct UseSymbolSignal {
  LayerSymbolItem* SymbolItem = nullptr;
  bool Manual = false;
  bool Generate = false;
};

/// Selects a colour or a booster. `CanUseChecker` gates each use: it calls the continuation to allow it.
struct SetSymbolSignal {
  LayerSymbolItem* SymbolItem = nullptr;
  Action<Action<>> CanUseChecker;
  bool AutoSelect = false;
  float AnimDelay = 0;
};

/// Plays the intro tweens; `Full` once the loading cover has gone.
struct PlayViewerTweenSignal {
  bool Full = false;
};

/// For whatever looks different at each zoom. 1 is fully zoomed out.
struct CameraZoomSignal {
  float ZoomCoef = 0;
  bool Force = false;
};

struct ProgressSymbolSignal {
  LayerSymbolItem* SymbolItem = nullptr;
  float Progress = 0;
  bool Manual = false;
  bool Generate = false;
};

/// Saves the picture once its running actions end; `Finish` when the screen is being left.
struct SaveDataSignal {
  Action<> Callback;
  bool Finish = false;
};

struct EndViewerSignal {};

/// The picture's progress, for the input.
struct ProgressImageItemsSignal {
  float Progress = 0;
};

/// The picture's progress, for the top bar.
struct ProgressImageSignal {
  float Progress = 0;
};

struct CompleteImageSignal {};

/// Unlocks tracks until `MustBeUnlocked` are; with 0 or less, unlocks one and shows it.
struct UnlockMusicSignal {
  int MustBeUnlocked = 0;
  Action<> Callback;
};

struct AddMagicItemSignal {
  GameEnums::SymbolItems SymbolKey{};
  std::uint32_t Count = 0;
};

struct InitializeAssetImageSignal {
  Faceton::AssetImage* AssetImage = nullptr;
};

/// The hint booster asks for a polygon of this colour.
struct FindLayerImageBySymbolSignal {
  LayerSymbolItem* SymbolItem = nullptr;
};

/// The hint found its polygon.
struct StartSearchLayerImageBySymbolSignal {
  LayerSymbolItem* SymbolItem = nullptr;
  LayerImageItem* ImageItem = nullptr;
};

/// Asks the picture for its next unfinished colour.
struct GetNextSymbolSignal {
  Action<LayerSymbolItem*> Callback;
};

/// The player did something, so a polygon waiting to pulse as a hint starts its wait again.
struct OtherActionSignal {};

/// A popup of the colouring screen opened (`Status`) or closed.
struct OnWindowSignal {
  bool Status = false;
};

struct PlayClickAudioClipSignal {
  std::string AudioClipKey;
};

/// The camera gets ready for the win animation, then calls back.
struct PrepareShowWinAnimSignal {
  Action<> Callback;
};

struct HideVieverButtonsSignal {};
struct ShowVieverSkipAnimButtonSignal {};
struct ShowSalutSignal {};
struct SalutAnimFinishedSignal {};

struct ColoringReplayPlaySignal {
  bool WaitForSaveVideo = false;
};

/// Ends the replay at once, with the picture shown as it was.
struct ColoringReplayStopSignal {};
struct ColoringReplayFinishSignal {};

/// Shows what a level of the game event granted.
struct GameEventGetAwardsSignal {
  Action<> CloseCallback;
  std::string PicId;
  int HintCount = 0;
  int MagicWandCount = 0;
};

}  // namespace Kavento::Faceton
