/*
 * Parses the input as each of nine server documents, saves what was accepted with ToNrbf, and
 * aborts when reading and saving it again gives other bytes. Receive does this for one type, then
 * passes the document to Use, which also follows the dates and versions that some documents hold
 * as text. A custom mutator starts every other input from one of the seeds.
 */
#include <cstdlib>

#include "engine/storage/json_record.h"
#include "engine/storage/nrbf.h"
#include "state/models/game_events_model.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "state/models/pages_model.h"
#include "state/models/servers_model.h"
#include "state/models/top_banners_model.h"
#include "state/models/versions_model.h"

using namespace Kavento;
using namespace Kavento::Faceton;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view kSeeds[] = {
    R"({"Servers":["http://a"],"Timestamp":1})",
    R"({"Versions":{"News":7,"ConfigAndroid":{"EnablePremiumImages":true,"SupereasyVariant":null}}})",
    R"({"0":{"Page":"0","Modified":"a","Items":2}})",
    R"([{"Key":"17","Timestamp":0,"daily":true,"dailyDate":"2026-06-18","Categories":["sea"],"PolygonsCount":9}])",
    R"({"Banners":{"a":{"Type":2,"ShowDuration":1.5,"MinAppVersion":{"Android":"1.2"},"EndShowTime":"2026-06-18T10:00:00Z"}}})",
    R"({"GameEvents":{"e":{"DateStart":"2026-06-03T00:00:00","Images":{"1":{"Stage":1}},"Levels":{"0":{"Goal":2}}}}})",
    R"({"Items":{"a":{"Priority":1,"Sound":"a.ogg","Localization":{"en":{"title":"Hello"}}}}})",
    R"({"ok":"OK"})",
};

// Does nothing for documents without further text to parse. The plain overloads below win over
// this template for an ImagePage or a TopBannersModel.
template <class Document>
void Use(Document&) {}

void Use(ImagePage& page) {
  for (const auto& image : page) {
    image->UpdateDate();
    image->DailyDate();
  }
}

void Use(TopBannersModel& banners) {
  for (const auto& [key, banner] : banners.Banners) {
    AppVersion::Parse(banner->MinAppVersion.Value());
    AppVersion::Parse(banner->MaxAppVersion.Value());
  }
}

/// Whatever the sync accepts it also saves, and the next launch must read the same record back.
template <class Document>
void Receive(std::string_view text, JsonMode mode) {
  std::optional<Document> document;
  try {
    document = ParseJson<Document>(text, mode);
  } catch (const FormatError&) {
    // A strict parse may refuse the text, but a lenient one must get by without a FormatError, so
    // here that error ends the run.
    if (mode == JsonMode::Lenient) std::abort();
  }
  if (!document) return;
  const Bytes saved = ToNrbf(*document);
  // The saved bytes are compared, so the models need no equality of their own.
  if (ToNrbf(FromNrbf<Document>(saved)) != saved) std::abort();
  Use(*document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Receive<ServersModel>(text, JsonMode::Lenient);
  Receive<VersionsModel>(text, JsonMode::Lenient);
  Receive<PageMap>(text, JsonMode::Strict);
  Receive<ImagePage>(text, JsonMode::Lenient);
  Receive<TopBannersModel>(text, JsonMode::Strict);
  Receive<GameEventsModel>(text, JsonMode::Lenient);
  Receive<TextTable>(text, JsonMode::Lenient);
  Receive<MusicsModel>(text, JsonMode::Strict);
  Receive<NewsModel>(text, JsonMode::Strict);
  return 0;
}

/// Every other input starts from a sound document, as chance alone seldom spells a member's name.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int chance) {
  // The lowest bit of chance decides whether a seed is used and the rest choose it: 6 is even and
  // 6 / 2 % 8 = 3, so the input starts from the fourth. An odd chance keeps the data as it came.
  const std::string_view seed = kSeeds[chance / 2 % std::size(kSeeds)];
  if (chance % 2 == 0 && seed.size() <= maxSize) size = std::ranges::copy(seed, data).out - data;
  return LLVMFuzzerMutate(data, size, maxSize);
}
