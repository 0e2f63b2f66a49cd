#pragma once

#include <string>

#include "engine/text/font.h"
#include "state/game_enums.h"
#include "toolkit/collections/serializable_dictionary.h"

/// The kinds of table that the configuration files hold.
namespace Kavento::Faceton::GameDictionaries {

using GameConfigDictionary = SerializableDictionary<GameEnums::GameConfigs, std::string>;
using RemoteConfigDictionary = SerializableDictionary<GameEnums::RemoteConfigs, std::string>;
using ScenesDictionary = SerializableDictionary<GameEnums::Scenes, std::string>;
/// To the number of the render layer.
using LayersDictionary = SerializableDictionary<GameEnums::Layers, int>;
/// To the clip's file, relative to the shipped assets.
using SoundsDictionary = SerializableDictionary<GameEnums::Sounds, std::string>;
/// To seconds.
using TimeoutsDictionary = SerializableDictionary<GameEnums::FileDownloadPriority, int>;
using FontsDictionary = SerializableDictionary<GameEnums::Fonts, FontWeight>;
/// From the system's language to a locale code of the texts.
using LanguageDictionary = SerializableDictionary<std::string, std::string>;
using StreamingEmbeddedDictionary = SerializableDictionary<std::string, std::uint8_t>;

}  // namespace Kavento::Faceton::GameDictionaries
