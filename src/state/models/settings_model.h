/*
 * Holds the player's choices as plain bools that are stored together as one record. Some fields
 * are public and set directly; the private ones are reached through accessors, and two of those
 * are stored negated, so their accessors flip the value both ways. The setters change memory only,
 * and nothing here writes the file.
 */
#pragma once

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The player's switches. The cloud save keeps a copy.
class SettingsModel : public DataModel {
 public:
  static constexpr std::string_view kFileName = "Settings.save";

  struct NotificationsModel {
    bool DailyBoosters = true;
    bool Scheduled = true;
    bool UnfinishedImage = true;

    RECORD(NotificationsModel, (), DailyBoosters, Scheduled, UnfinishedImage)
  };

  bool HintsEnable() const { return !_hintsDisable; }
  void SetHintsEnable(bool enable) { _hintsDisable = !enable; }
  bool ShowDigits() const { return _showDigits; }
  void SetShowDigits(bool show) { _showDigits = show; }
  bool DoubleClickEnable() const { return !_doubleClickDisable; }
  void SetDoubleClickEnable(bool enable) { _doubleClickDisable = !enable; }
  /// Power saving: no animations and a lower frame rate.
  bool GreenMode() const { return DisableAnimations || LowFps; }
  // Sets both switches at once, whereas GreenMode() is true when either is set. With LowFps alone
  // on it reads true, and SetGreenMode(false) then clears both.
  void SetGreenMode(bool green) { DisableAnimations = LowFps = green; }
  NotificationsModel& Notifications() { return _notifications; }

  bool VibrationRight = false;
  bool VibrationWrong = true;
  bool Sounds = true;
  bool Musics = true;
  bool OneHandControl = false;
  bool Numbers = true;
  bool HideCompleted = false;
  /// Stored but superseded: SyncEnableNew switches the cloud save.
  bool SyncEnable = false;
  bool SyncEnableNew = false;
  bool DisableAnimations = false;
  bool LowFps = false;

 private:
  // Stored in the negative: false here makes HintsEnable() true in a new record.
  bool _hintsDisable = false;
  bool _showDigits = true;
  // Also negative, but it starts true, so DoubleClickEnable() is false until it is switched on.
  bool _doubleClickDisable = true;
  NotificationsModel _notifications;

  RECORD(SettingsModel, (), VibrationRight, VibrationWrong, Sounds, Musics, OneHandControl, Numbers, HideCompleted,
         _hintsDisable, _showDigits, _doubleClickDisable, SyncEnable, SyncEnableNew, DisableAnimations, LowFps,
         _notifications)
};

}  // namespace Kavento::Faceton
