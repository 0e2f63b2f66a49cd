#pragma once

#include <array>

#include "state/models/data_model.h"

namespace Kavento::Faceton {

struct ProgressImagesLocalModel {
  /// All that is saved of one picture's colouring, in a file named after its key.
  struct SavedImageModel {
    /// UTC ticks of the save.
    std::int64_t Timestamp = 0;
    bool Completed = false;
    /// Seconds spent colouring.
    float Time = 0;
    /// The share of the polygons that are filled.
    float Progress = 0;
    /// The filled polygons by index, in the order of their filling, each with its tap point (zeros for none).
    OrderedMap<int, std::array<float, 3>> Mask;
    float LongTapTime = 0;
    int LongTapPolygonCount = 0;

    RECORD(SavedImageModel, (), Timestamp, Completed, Time, Progress, Mask, LongTapTime, LongTapPolygonCount)
  };
};

/// The progress index: what the lists need to know of every started picture without reading its file.
struct ProgressImagesGlobalModel {
  struct SavedImageModel {
    SavedImageModel() = default;
    explicit SavedImageModel(const ProgressImagesLocalModel::SavedImageModel& record)
        : Timestamp(record.Timestamp), Progress(record.Completed ? 1 : record.Progress), Completed(record.Completed) {}

    std::int64_t Timestamp = 0;
    float Progress = 0;
    bool Completed = false;

    RECORD(SavedImageModel, (), Timestamp, Progress, Completed)
  };

  /// A picture is here from its first fill until its progress is deleted.
  RecordMap<SavedImageModel> Images;

  RECORD(ProgressImagesGlobalModel, (), Images)
};

using ProgressRecord = ProgressImagesLocalModel::SavedImageModel;
using ProgressEntry = ProgressImagesGlobalModel::SavedImageModel;

/// The progress index as it is saved.
struct ProgressImagesModel {
  static constexpr std::string_view kFileName = "ProgressImages.save";

  ProgressImagesGlobalModel ProgressImagesGlobal;

  RECORD(ProgressImagesModel, (), ProgressImagesGlobal)
};

}  // namespace Kavento::Faceton
