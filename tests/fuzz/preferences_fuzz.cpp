/*
 * Loads a KeyValueStore from the input, changes it, and checks that the next store reads the saved
 * file without an error and saves the same text again. Each input is tried twice, once as the
 * store's file and once as its backup.
 */
#include "engine/storage/key_value_store.h"
#include "fuzz/fuzz_files.h"

using namespace Kavento;

namespace {

FuzzFolder folder;
std::optional<LoggedErrors> errors;

/// A store that loaded whatever it could saves a file that the next launch reads whole, and saves again as it was.
void LoadAsThe(const Path& file, std::string_view text) {
  const Path& root = folder.Empty();
  const Path saved = root / KeyValueStore::kFileName;
  Files::Write(file, text);
  {
    KeyValueStore store(root);
    store.GetInt("first_start");
    store.GetFloat("SaveScrollPos");
    store.GetString("user_id");
    store.SetString("written", "yes");
  }
  // Errors from loading the input are expected, so they are dropped before the reread is judged.
  errors->Take();
  const std::string first = Files::ReadText(saved);
  {
    KeyValueStore reread(root);
    if (const auto lines = errors->Take(); !lines.empty()) Fail("The saved store does not read back:", lines);
    if (reread.GetString("written") != "yes") Fail("The saved store lost a value:", {first});
    // The value is changed and put back, so the text saved at the end must equal the first.
    reread.SetString("written", "no");
    reread.SetString("written", "yes");
  }
  if (const std::string second = Files::ReadText(saved); second != first)
    Fail("A reread store saves otherwise:", {first, second});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  errors.emplace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Path file = folder / KeyValueStore::kFileName;
  LoadAsThe(file, text);
  // LoadAsThe empties the folder first, so this time the backup stands there alone.
  LoadAsThe(Files::BackupOf(file), text);
  return 0;
}
