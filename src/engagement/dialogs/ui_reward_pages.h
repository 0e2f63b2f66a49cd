#pragma once

#include <string>
#include <vector>

#include "engine/core/injected.h"
#include "engine/ui/builder.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class Dots;
class RuntimeGameConfig;
struct TextKey;

/// What an achievement or a level of the event gave.
struct Rewards {
  int HintCount = 0;
  int MagicWandCount = 0;
  std::vector<std::string> Pictures;
};

/// Who gave the rewards, which decides their pages' order and the picture's look.
enum class RewardGiver {
  /// Boosters first, then a small preview, grey while the remote settings want previews grey.
  Achievement,
  /// The picture first, in colour and sharper.
  GameEvent,
};

/// The top of a reward's dialog: a page for each thing that was given. The pages turn by themselves.
class UIRewardPages : public Component {
 public:
  /// A page before the rewards, the same for all of them.
  Node AddCover();
  /// Replaces the rewards' pages. Of the pictures it shows the first, if the catalogue knows it.
  void Show(const Rewards& rewards);
  void StopAutoScroll() { _waitAutoScrollTime.reset(); }

 private:
  friend UIRewardPages& BuildRewardPages(Node panel, RewardGiver giver);

  Node AddPage(std::string name, const TextKey& caption, int count);
  void AddBoosterPage(GameEnums::SymbolItems booster, int count);
  void AddPicturePage(const std::vector<std::string>& pictures);
  void Update() override;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  RewardGiver _giver = RewardGiver::Achievement;
  Handle<ScrollSnap> _horizontalScrollSnap;
  Handle<Dots> _dots;
  int _coverCount = 0;
  /// The seconds until the next page.
  std::optional<float> _waitAutoScrollTime;
};

/// Add it to a dialog's panel first.
UIRewardPages& BuildRewardPages(Node panel, RewardGiver giver);

}  // namespace Kavento::Faceton
