#pragma once

#include <string>
#include <vector>

#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "support/game/game_test.h"

namespace Kavento::Faceton {

/// Keys of shipped pictures.
namespace Pictures {

/// The tutorial's picture, and the smallest.
inline constexpr char kHeart[] = "1767225600000";
inline constexpr char kFox[] = "1767225601000";
inline constexpr char kBalloon[] = "1767225602000";
/// It has areas.
inline constexpr char kWindmill[] = "1767225645000";
/// The largest.
inline constexpr char kPeacock[] = "1767225640000";
/// Not shipped: see Easel::AddDownloaded.
inline constexpr char kDownloaded[] = "1767229999000";

}  // namespace Pictures

/// A picture of 2 x `cells` x `cells` triangles, which take the colours in turn.
PictureFile GridPicture(int cells, int colors);

/// The steps of colouring, for any journey:  Easel easel{*this};
class Easel {
 public:
  /// Switches off the hint that covers a new player's first picture; clear RunState::TutorShowed to see it.
  explicit Easel(GameTest& game);

  /// Opens a picture as its tile would, without an ad: to start, to continue or to view it. It launches the game if
  /// need be, and returns once the cover has lifted and the camera rests.
  AssetImage& Open(const std::string& key);
  AssetImage& Open(const std::string& key, GameEnums::ImageColoringMode mode);
  /// Puts Pictures::kDownloaded into the catalogue, with these bytes as its cached file, and returns that file.
  Path AddDownloaded(ByteView content);
  /// For a picture that something else opens.
  AssetImage& WaitForPicture();
  /// Saves and goes to the main menu's scene, as the back button would, without an ad.
  void Leave();

  AssetImage& Picture() const { return *AssetImage::Instance; }
  /// By palette number, from 1.
  LayerSymbolItem& ColorNumbered(int number) const { return *Picture().GetSymbols().at(number - 1); }
  /// The colour or booster that a tap applies, if any.
  LayerSymbolItem* Selected() const;
  /// The polygons of a colour that can be filled now.
  static std::vector<LayerImageItem*> Unfilled(const LayerSymbolItem& color);
  /// The indices of the filled polygons, ascending.
  std::vector<int> Filled() const;
  /// Where a polygon's number is on the screen.
  static Vec2 PointOf(const LayerImageItem& polygon);
  /// Puts a polygon that is off the screen or covered in the middle. False when it is covered even there.
  static bool BringIntoReach(const LayerImageItem& polygon);

  /// Does nothing when it is selected already.
  void Select(LayerSymbolItem& color);
  /// Taps a polygon with whatever is selected. One that is off the screen or covered is first put in the middle.
  void Tap(const LayerImageItem& polygon);
  /// These two select the colour first, and tap.
  void Fill(const LayerImageItem& polygon);
  void FillColor(LayerSymbolItem& color);

  /// Fills all but the last `left` polygons within a frame, with no input, and waits for their reveals.
  void FillAllBut(int left);
  /// Fills all but one polygon that way, and taps the last. The win animation is still to come.
  void FillToTheEnd();
  /// Does the same, and waits until the finish screen is asked for. An ad or a dialog in between must close by itself.
  void Finish();

 private:
  void WaitForCamera();

  GameTest& _game;
};

}  // namespace Kavento::Faceton
