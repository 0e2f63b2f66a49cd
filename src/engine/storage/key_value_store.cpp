#include "engine/storage/key_value_store.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/storage/json_record.h"

namespace Kavento {
namespace {

/// The file's form. JSON alone would not tell 1 from 1.0 for long, so each type has a table.
struct StoredValues {
  OrderedMap<std::string, int32_t> Integers;
  OrderedMap<std::string, float> Floats;
  OrderedMap<std::string, std::string> Texts;

  RECORD(StoredValues, (), Integers, Floats, Texts)
};

/// Another program's JSON reads as a store without values, so a document must name one of the tables at least.
bool HoldsATable(const Json& document) {
  const auto& tables = TypeOf<StoredValues>().As<RecordType>().Fields;
  return document.IsObject() && std::ranges::any_of(document.Members(), [&](const Json::Member& member) {
           return std::ranges::any_of(tables,
                                      [&](const auto& table) { return EqualsIgnoreCase(table.JsonName, member.Name); });
         });
}

}  // namespace

KeyValueStore::KeyValueStore(const Path& folder, const Path& batch) : _file(folder / kFileName) {
  if (!batch.empty()) {
    // A damaged record is named in the log, as any damaged save is.
    Log::Catching([&] { Files::FinishBatch(batch, std::span(&folder, 1)); });
  }
  if (Load(_file)) return;
  const Path backup = Files::BackupOf(_file);
  const bool isBackupLoaded = Load(backup);
  // A copy that could not be read is whole, and held as it is: nothing is rebuilt over it, nor made its backup.
  const bool isFileHeld = Files::IsHeld(_file);
  _isBackupTheSoundCopy = !isFileHeld && (isBackupLoaded || Files::IsHeld(backup));
  _isChanged = !isFileHeld && isBackupLoaded;
}

KeyValueStore::~KeyValueStore() { SaveNow(); }

bool KeyValueStore::Load(const Path& file) {
  try {
    if (!Files::Found(file)) return false;
    const Json document = ParseJsonDocument(Files::ReadTextOrHold(file), JsonMode::Strict);
    if (document.IsNull()) throw FormatError("it is empty");
    if (!HoldsATable(document)) throw FormatError("it holds none of the tables of settings");
    const std::optional<StoredValues> stored = FromJson<StoredValues>(document);
    _values.insert(stored->Integers.begin(), stored->Integers.end());
    _values.insert(stored->Floats.begin(), stored->Floats.end());
    _values.insert(stored->Texts.begin(), stored->Texts.end());
    return true;
  } catch (const FileError& error) {
    Log::Error(error.what());
    return false;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The settings in {} are damaged: {}", file.string(), error.what()));
    return false;
  }
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto* value = Find<int32_t>(key);
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = _values.try_emplace(std::string(key));
  _isChanged |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) { _isChanged |= _values.erase(std::string(key)) > 0; }

void KeyValueStore::DeleteAll() {
  _isChanged |= !_values.empty();
  _values.clear();
}

void KeyValueStore::EndFrame(bool isStarting) {
  if (!_isSaveAsked) return;
  if (isStarting && Time::Realtime() < _savedAt + kSecondsBetweenWritesWhileStarting) return;
  SaveNow();
}

void KeyValueStore::MarkSaved() {
  _isChanged = _isBackupTheSoundCopy = _isSaveAsked = false;
  _savedAt = Time::Realtime();
}

void KeyValueStore::SaveNow() {
  _isSaveAsked = false;
  const std::optional<FileChange> change = Unsaved();
  if (!change) return;
  try {
    change->KeepsBackup ? Files::WriteWithBackup(_file, *change->Content) : Files::Write(_file, *change->Content);
    MarkSaved();
    _lastFailure.clear();
  } catch (const FileError& error) {
    // A store that cannot be written is tried again at every frame that saves it: its reason is told once.
    if (error.what() != std::exchange(_lastFailure, error.what())) Log::Error(error.what());
  }
}

std::optional<FileChange> KeyValueStore::Unsaved() const {
  if (!_isChanged) return std::nullopt;
  StoredValues stored;
  for (const auto& [key, value] : _values) {
    if (const auto* integer = std::get_if<int32_t>(&value)) stored.Integers[key] = *integer;
    if (const auto* number = std::get_if<float>(&value)) stored.Floats[key] = *number;
    if (const auto* text = std::get_if<std::string>(&value)) stored.Texts[key] = *text;
  }
  const std::string text = ToJson(stored).IndentedText();
  // Until the file is sound again, the backup is the only copy that is.
  return FileChange{_file, Bytes(text.begin(), text.end()), !_isBackupTheSoundCopy};
}

}  // namespace Kavento
