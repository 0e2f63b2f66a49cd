#pragma once

#include "engine/core/object.h"
#include "platform/desktop/sdk_script.h"

/// What the two local ad SDKs have in common. Nothing is called once `owner` has ended.
namespace Kavento::LocalAdNetwork {

inline constexpr char kName[] = "Faceton";

enum class ShowStep { Failed, Displayed, Watched, Hidden };

/// Answers whether an ad was found.
void Load(const Object* owner, SdkCall call, Action<bool> onAnswer);
/// Puts a card on the stage, unless none was loaded or the stage is taken.
void Show(const Object* owner, SdkCall call, bool isLoaded, bool isRewarded, Action<ShowStep> onStep);

}  // namespace Kavento::LocalAdNetwork
