#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"

namespace Kavento {

/// The settings store: integers, floats and texts by key. A key that is missing, or holds another type, reads as the
/// fallback. Bound in the process container, where the frame loop ends each frame with EndFrame; main thread only.
class KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// Loads the folder's store; its backup when that is damaged, holds none of the store's tables or cannot be read; or
  /// starts empty. A file that cannot be read is held (Files::Hold), so the store's saves fail until the process ends.
  /// First lands the batch that `batch` records, if any, as it may change the store's file (see Unsaved).
  explicit KeyValueStore(const Path& folder, const Path& batch = {});
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  /// Saves, so that an orderly exit loses nothing.
  ~KeyValueStore();

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }

  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Asks for the store to be written at the end of the frame, so that a frame that saves many settings writes its
  /// file once. Each write is whole: a kill leaves the file as it was before it or after it.
  void Save() { _isSaveAsked = true; }
  /// Writes the store if it has changed. A failure is logged, and the next write tries again.
  void SaveNow();
  /// Makes the write that Save asked for. While `isStarting`, when the start-up changes settings in many frames a
  /// millisecond apart before the player can do anything, it writes at most every kSecondsBetweenWritesWhileStarting,
  /// counted from the moment that the game began; the first frame after the start writes what is left.
  void EndFrame(bool isStarting = false);
  static constexpr double kSecondsBetweenWritesWhileStarting = 0.1;
  /// The write that SaveNow would make, for a batch that lands it together with other files; none when the store has
  /// not changed.
  std::optional<FileChange> Unsaved() const;
  /// The content that Unsaved answered has landed, which answers any save asked for. The store must not have changed
  /// since.
  void MarkSaved();

 private:
  using Value = std::variant<int32_t, float, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  bool Load(const Path& file);

  Path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _isChanged = false;
  bool _isSaveAsked = false;
  /// The game's beginning counts as a write: the store was read then.
  double _savedAt = 0;
  /// The file did not load where its backup did.
  bool _isBackupTheSoundCopy = false;
  /// Why the last write failed, or empty.
  std::string _lastFailure;
};

}  // namespace Kavento
