#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/injected.h"
#include "engine/scene/component.h"
#include "state/models/musics_model.h"

namespace Kavento {
class Button;
class Graphic;
class RawImage;
class SignalBus;
class Text;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

class AudioManager;
class FileManager;
class NativePopupManager;
class RuntimeGameConfig;
class UILoading;
struct OnPlayAudioClipSignal;

/// One track of the music menu, which owns it. It loads and plays its track, also while the list is away.
class UIMusicItem : public Component {
 public:
  /// A track that is still loading counts as playing.
  enum class Status : std::uint8_t { None, Locked, Unlocked, Loading, Plaing };

  /// The height of a row and the gap between two, in canvas units.
  static constexpr float kHeight = 168;
  static constexpr float kSpacing = 16;

  static UIMusicItem& Build(GameObject& list);

  void SetItem(std::string key, std::shared_ptr<MusicsModel::MusicModel> model, bool first);
  const std::string& Key() const { return _key; }
  std::string TrackName() const;
  /// The cover; null until it has loaded.
  std::shared_ptr<const Texture> GetImage() const;

  Status CurrentStatus() const { return _currentStatus; }
  /// Only an unlocked track starts to play.
  void SetStatus(Status status);

 private:
  void CheckStatus();
  void ShowStatus();

  void OnPlayClick();
  void LoadForPlay();
  void OnAudioLoaded(AudioClipRef clip);
  void Stop();
  void OnPlayAudioClip(const OnPlayAudioClipSignal& signal);

  Injected<AudioManager> _audioManager;
  Injected<FileManager> _fileManager;
  Injected<NativePopupManager> _nativePopupManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

  Handle<Button> _playButton;
  Handle<Button> _pauseButton;
  Handle<UILoading> _loadingTweener;
  Handle<Text> _nameText;
  Handle<RawImage> _iconImage;
  Handle<GameObject> _lockIcon;
  /// Shown while the track plays.
  Handle<Graphic> _background;
  Handle<GameObject> _lineRenderer;

  std::string _key;
  std::shared_ptr<MusicsModel::MusicModel> _model;
  AudioClipRef _audioClip;
  Status _currentStatus = Status::None;
};

}  // namespace Kavento::Faceton
