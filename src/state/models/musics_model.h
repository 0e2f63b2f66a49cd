#pragma once

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The music tracks, in the order in which they unlock.
struct MusicsModel : DBModel {
  static constexpr std::string_view kFileName = "Musics.save";

  struct MusicModel {
    /// The file names of the cover and of the track.
    std::string Image;
    std::string Sound;
    std::string Localization;

    RECORD(MusicModel, (), Image, Sound, Localization)
  };

  bool NeedWaiting() const override { return false; }
  std::shared_ptr<MusicModel> GetItem(const std::string& key) const { return FindRecord(Items, key); }

  RecordMap<MusicModel> Items;

  RECORD(MusicsModel, (DBModel), Items)
};

}  // namespace Kavento::Faceton
