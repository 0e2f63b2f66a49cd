/*
 * Fills a GameConfig from JSON: Load reads the shipped file, passes it to Read, then adds the
 * shipped file names and the default server. Read offers each field by name to a Members object,
 * whose Parse overloads check the JSON type and convert it, calling one another for lists, tables
 * and nested objects. Names that were asked for are remembered, which is how leftovers are found
 * at the end. Errors travel outwards through Within, which adds the name at each level, so the
 * final message shows the path to the faulty value.
 */
#include <fmt/format.h>

#include "engine/core/injected.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "platform/service_settings.h"
#include "shell/config/game_config.h"

// Reads the configuration file. People edit it by hand, so whatever is unknown or does not fit is an error.

namespace Kavento::Faceton {
namespace {

constexpr char kConfigFile[] = "Settings/game_config.json";
constexpr char kShippedNamesFile[] = "StreamingFiles.json";

void Require(bool fits, std::string_view expected) {
  if (!fits) throw FormatError(fmt::format("expected {}", expected));
}

/// Puts the name of the member or file being read in front of an error's message.
template <class Reading>
void Within(std::string_view name, Reading reading) {
  // Nested calls build the path from the inside out, as in "Settings/game_config.json: VibroLite:
  // expected a whole number". Other kinds of error pass through unchanged.
  try {
    reading();
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", name, error.what()));
  }
}

/// Hands the members of one object to the fields that ask for them.
class Members {
 public:
  // Only a reference to the object is kept, so the JSON must outlive this reader.
  explicit Members(const Json& object) : _object(object) { Require(object.IsObject(), "an object"); }

  template <class T>
  void Take(std::string_view name, T& field) {
    // The name is noted even when the member is absent. The set holds views, so the names must
    // outlive it; string literals do.
    _taken.insert(name);
    // An absent member leaves the field as it was, which is how the defaults in the class survive.
    if (const Json* const member = _object.Find(name)) Within(name, [&] { Parse(*member, field); });
  }

  void RejectOthers() const {
    // This knows only the names taken so far, so it must come after the last Take.
    for (const auto& [name, value] : _object.Members()) {
      if (!_taken.contains(name)) throw FormatError("unknown member " + name);
    }
  }

 private:
  static void Parse(const Json& json, bool& value) {
    Require(json.IsBool(), "true or false");
    value = json.AsBool();
  }

  static void Parse(const Json& json, int& value) {
    // The range is checked before the cast; 3000000000 is an integer but is refused rather than
    // wrapped.
    Require(json.IsInteger() && std::in_range<int>(json.AsInteger()), "a whole number");
    value = static_cast<int>(json.AsInteger());
  }

  static void Parse(const Json& json, float& value) {
    Require(json.IsNumber(), "a number");
    value = static_cast<float>(json.AsDouble());
  }

  static void Parse(const Json& json, std::string& value) {
    Require(json.IsString(), "a text");
    value = json.AsString();
  }

  template <NamedEnum E>
  static void Parse(const Json& json, E& value) {
    const auto member = ParseEnum<E>(json.AsString());
    Require(member.has_value(), fmt::format("a member of {}", NamesOfEnum(value).Name()));
    value = *member;
  }

  static void Parse(const Json& json, FontWeight& value) {
    // The position in this list becomes the enum's value, so the order here must stay that of
    // FontWeight.
    constexpr std::string_view kWeights[] = {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
    const auto weight = std::ranges::find(kWeights, json.AsString());
    Require(weight != std::end(kWeights), "a font weight");
    value = static_cast<FontWeight>(weight - kWeights);
  }

  template <glm::length_t kLength, class T>
  static void Parse(const Json& json, glm::vec<kLength, T>& value) {
    Require(json.Items().size() == kLength, fmt::format("{} numbers", kLength));
    for (int i = 0; i < kLength; ++i) Parse(json.Items()[i], value[i]);
  }

  /// Straight lines through [time, value] points.
  static void Parse(const Json& json, Curve& value) {
    std::vector<Vec2> points;
    Parse(json, points);
    std::vector<Curve::Key> keys;
    for (const Vec2& point : points) {
      Curve::Key key{.time = point.x, .value = point.y};
      if (!keys.empty()) {
        Curve::Key& previous = keys.back();
        // Strictly rising times also keep the division below from dividing by zero.
        Require(key.time > previous.time, "rising times");
        // Both ends of a segment get its slope: from [0, 1] to [2, 5] that is (5 - 1) / (2 - 0) =
        // 2. The next segment sets this key's outgoing slope, so the line can bend at the key.
        previous.outSlope = key.inSlope = (key.value - previous.value) / (key.time - previous.time);
      }
      keys.push_back(key);
    }
    value = Curve(std::move(keys));
  }

  static void Parse(const Json& json, LocalizationItem& value) {
    Members members(json);
    members.Take("Keys", value.Keys);
    members.Take("InverseAnchor", value.InverseAnchor);
    members.RejectOthers();
  }

  static void Parse(const Json& json, LinkModel& value) {
    Members members(json);
    members.Take("Text", value.Text);
    members.Take("Android", value.Android);
    members.RejectOthers();
  }

  static void Parse(const Json& json, WatermarkForLocale& value) {
    Members members(json);
    members.Take("CountryLocale", value.CountryLocale);
    members.Take("Texture", value.Texture);
    members.RejectOthers();
  }

  template <class T>
  static void Parse(const Json& json, std::vector<T>& value) {
    Require(json.IsArray(), "a list");
    // A list in the file replaces the default list entirely, whereas a table below is merged entry
    // by entry.
    value.clear();
    for (const Json& item : json.Items()) Parse(item, value.emplace_back());
  }

  template <class Key, class Value>
  static void Parse(const Json& json, SerializableDictionary<Key, Value>& table) {
    Require(json.IsObject(), "an object");
    for (const Json::Member& entry : json.Members()) {
      Within(entry.Name, [&] {
        Key key{};
        // The entry's name is wrapped as a JSON text so that enum and string keys go through the
        // same parsers as values.
        Parse(Json(entry.Name), key);
        Parse(entry.Value, table[key]);
      });
    }
  }

  const Json& _object;
  std::set<std::string_view> _taken;
};

}  // namespace

std::shared_ptr<GameConfig> GameConfig::Load() {
  const Path& assets = Inject<Folders>().Assets;
  auto config = std::make_shared<GameConfig>();
  Within(kConfigFile, [&] { config->Read(Json::Parse(Files::ReadText(assets / kConfigFile))); });
  Within(kShippedNamesFile, [&] {
    // The list of names is optional; without it StreamingFiles stays empty.
    if (!Files::Exists(assets / kShippedNamesFile)) return;
    const Json names = Json::Parse(Files::ReadText(assets / kShippedNamesFile));
    for (const Json& name : names.Items()) config->StreamingFiles.insert(name.AsString());
  });
  // The service settings may be absent. The first content server becomes the default one; Read
  // takes no such member, so the configuration file cannot set it.
  const Injected<ServiceSettings> services;
  if (services && !services->ContentServers.empty()) config->DefaultServer = services->ContentServers.front();
  return config;
}

void GameConfig::Read(const Json& document) {
  Members members(document);
  members.Take("Watermarks", _watermarks);
// The field's own name is the member's name in the file, so renaming a field changes the file
// format. A field with no line here, such as FrameRate, is refused as unknown if the file holds
// it.
#define TAKE(field) members.Take(#field, field)
  TAKE(CameraTranslateMinMaxValue);
  TAKE(CameraMinMaxOrthoZoom);
  TAKE(CameraStartOrthoZoom);
  TAKE(CameraOrthoZoomSpeedButton);
  TAKE(CameraOrthoZoomStepCurve);
  TAKE(DoubleTapDelay);
  TAKE(ShowDigitsZoomCurve);
  TAKE(ShowGrayscaleZoomCurve);
  TAKE(HideNumbersWhenZoom);
  TAKE(AssetImagePosition);
  TAKE(UISymbolEnabledSize);
  TAKE(UISymbolDisabledSize);
  TAKE(TutorialActions);
  TAKE(TutorialZooming);
  TAKE(VibroLite);
  TAKE(VibroHeavy);
  TAKE(ScrollUpSpeed);
  TAKE(GreenFrameRate);
  TAKE(Scenes);
  TAKE(Layers);
  TAKE(Sounds);
  TAKE(Timeouts);
  TAKE(Fonts);
  TAKE(GameConfigs);
  TAKE(RemoteConfigs);
  TAKE(DefaultLocalizationKey);
  TAKE(Languages);
  TAKE(LocalizationLocales);
  TAKE(PlatformLinks);
  TAKE(CdnMarker);
  TAKE(DownloadQueueCount);
  TAKE(DirectoriesToCreate);
  TAKE(ImagesBundlePath);
  TAKE(CategoriesBundlePath);
  TAKE(CollectionsBundlePath);
  TAKE(OurGamesBundlePath);
  TAKE(NewsBundlePath);
  TAKE(AndroidUrlId);
  TAKE(LinkTerms);
#undef TAKE
  members.RejectOthers();
}

}  // namespace Kavento::Faceton
