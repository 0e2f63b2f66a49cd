#pragma once

#include "state/models/image_model.h"

namespace Kavento::Faceton {

/// The earlier form of a picture's record, which named each of its files.
struct ImageModelOld {
  struct DailyComparer {
    bool operator()(const ImageModelOld& a, const ImageModelOld& b) const {
      return DateTime::Parse(a.dailyDate) == DateTime::Parse(b.dailyDate);
    }
  };

  std::string Key;
  std::string Image;
  std::string MiniImage;
  std::string MediumImage;
  std::string Ios;
  std::string Android;
  std::string Web;
  bool Popular = false;
  bool Premium = false;
  std::int64_t Timestamp = 0;
  bool daily = false;
  std::string dailyDate;
  bool IsNew = false;
  Array<std::string> Collections;
  Array<std::string> Categories;
  bool Hard = false;
  bool Hidden = false;
  std::string MiniCompletedImage;
  std::string MediumCompletedImage;

  RECORD(ImageModelOld, (), Key, Image, MiniImage, MediumImage, Ios, Android, Web, Popular, Premium, Timestamp, daily,
         dailyDate, IsNew, Collections, Categories, Hard, Hidden, MiniCompletedImage, MediumCompletedImage)
};

/// Event pictures once had a record of their own; ImageModel has since taken over its stage and goal.
using EventImageModel = ImageModel;

}  // namespace Kavento::Faceton
