#pragma once

#include "engine/core/service.h"
#include "engine/ui/text.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class GameConfig;

/// Answers for the configured fonts by id. One lives for the whole process.
class FontsManager : public Service, public IInitializable {
 public:
  static inline Handle<FontsManager> Instance;

  void Initialize() override { Instance = this; }
  std::optional<FontWeight> GetFont(GameEnums::Fonts fontId) const;

 private:
  Injected<GameConfig> _gameConfig;
};

/// Gives a label a configured font when it wakes. For an id without one, the label keeps its own.
class UITextFontRuntimeChanger : public Component {
 public:
  UITextFontRuntimeChanger(Handle<Text> text, GameEnums::Fonts fontId) : _text(std::move(text)), _fontId(fontId) {}

 private:
  void Awake() override;

  Handle<Text> _text;
  GameEnums::Fonts _fontId;
};

}  // namespace Kavento::Faceton
