/*
 * Keeps the ledger as JSON between runs and hands out table versions that grow whenever a table's
 * content digest changes.
 */
#include "content/output/ledger.h"

#include <nlohmann/json.hpp>

#include "content/library/dates.h"

namespace Kavento::Faceton {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger::Table, Digest, Version)

Ledger Ledger::Load(const std::filesystem::path& file, std::chrono::sys_days today) {
  if (!std::filesystem::exists(file)) return {.FirstRun = today, .LastRun = today};
  return Concerning(file, [&] {
    const auto json = nlohmann::json::parse(ReadText(file));
    // The stored days only widen: an earlier today moves FirstRun back, and a later one moves
    // LastRun forward.
    return Ledger{std::min(today, ParseDay(json.at("FirstRun").get<std::string>())),
                  std::max(today, ParseDay(json.at("LastRun").get<std::string>())), json.at("Tables"),
                  json.at("Files")};
  });
}

void Ledger::Save(const std::filesystem::path& file) const {
  const nlohmann::json json = {
      {"FirstRun", FormatDay(FirstRun)}, {"LastRun", FormatDay(LastRun)}, {"Tables", Tables}, {"Files", Files}};
  WriteBytes(file, ToBytes(json.dump(1)));
}

int64_t Ledger::VersionOf(const std::string& name, std::string_view content) {
  // Versions count from the date, so that even a tree built afresh is newer than yesterday's.
  Table& table = Tables[name];
  const std::string digest = DigestOf(content);
  // Should the day amount to 86400 seconds, the first change gets version 86400 and a second on
  // that day 86401. Adding one keeps versions rising even when the day has not moved.
  if (table.Digest != digest) table = {digest, std::max(table.Version + 1, UnixMilliseconds(LastRun) / 1000)};
  return table.Version;
}

}  // namespace Kavento::Faceton
