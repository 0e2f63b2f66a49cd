#pragma once

#include <string>

namespace Kavento::Faceton {

/// What the start, quit and end events all tell of the picture on the easel.
struct PictureReport {
  std::string PictureId;
  std::string Placement;
  std::string Category;
  std::string State;  ///< "start", "continue" or "restart".
  int PictureStartedTotal = 0;
  int PictureCompletedTotal = 0;
  int PolygonCount = 0;
  int ColorCount = 0;
  int Difficulty = 0;
  int Size = 0;
};

/// What only the start of a picture adds.
struct PictureStartReport {
  int Progress = 0;  ///< In percent.
  bool Premium = false;
  bool IsDaily = false;
  int TimeLoadingAllMs = 0;
  int TimeLoadingNoAdsMs = 0;
};

/// What only the completion of a picture adds.
struct PictureEndReport {
  int TimeSec = 0;
  bool IsDaily = false;
  bool Animated = false;
  int LongTapUsedPercent = 0;
  int LongTapUsedTimeSec = 0;
};

/// One paid impression. The caller writes "null" for a text that it lacks.
struct AdImpressionReport {
  std::string AdType;  ///< "banner", "interstitial" or "rewarded".
  std::string AdUnitId;
  std::string Placement;
  std::string NetworkName;
  std::string NetworkPlacementId;
  double Revenue = 0;  ///< In US dollars.
  std::string Precision;
};

}  // namespace Kavento::Faceton
