#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;
struct LocalizationItem;
struct LocalizationModel;

/// Where LocalizationManager finds the locale and the tables. The game's own LocalizationWrapper answers, unless a
/// container binds another.
class ILocalizationWrapper {
 public:
  virtual ~ILocalizationWrapper() = default;

  static std::string GetLocalizationKey() { return Installed().getLocalizationKey(); }
  static std::string GetDefaultLocalizationKey() { return Installed().getDefaultLocalizationKey(); }
  static const LocalizationModel* GetLocalization() { return Installed().getLocalization(); }
  static const LocalizationModel* GetDefaultLocalization() { return Installed().getDefaultLocalization(); }
  static std::string ReplaceRemoteConfigValues(std::string_view text) {
    return Installed().replaceRemoteConfigValues(text);
  }
  static const LocalizationItem* GetLocalizationItem(std::string_view key) {
    return Installed().getLocalizationItem(key);
  }

 protected:
  virtual std::string getLocalizationKey() const = 0;
  virtual std::string getDefaultLocalizationKey() const = 0;
  virtual const LocalizationModel* getLocalization() const = 0;
  virtual const LocalizationModel* getDefaultLocalization() const = 0;
  virtual std::string replaceRemoteConfigValues(std::string_view text) const = 0;
  virtual const LocalizationItem* getLocalizationItem(std::string_view key) const = 0;

 private:
  static const ILocalizationWrapper& Installed();
};

/// Answers from the configuration and the game's state. Bound in the process container, it also sets the direction
/// that layouts are built in.
class LocalizationWrapper : public ILocalizationWrapper, public IInitializable {
 public:
  void Initialize() override;

 protected:
  std::string getLocalizationKey() const override;
  std::string getDefaultLocalizationKey() const override;
  const LocalizationModel* getLocalization() const override;
  const LocalizationModel* getDefaultLocalization() const override;
  std::string replaceRemoteConfigValues(std::string_view text) const override;
  const LocalizationItem* getLocalizationItem(std::string_view key) const override;

 private:
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
};

}  // namespace Kavento::Faceton
