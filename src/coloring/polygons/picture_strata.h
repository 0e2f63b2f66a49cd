#pragma once

#include <cstdint>
#include <string>

#include "engine/render/drawable.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// What a picture is drawn from, back to front.
enum class Stratum {
  Paper,
  Margins,
  CurrentArea,
  LineArt,
  Grayscale,
  Highlights,
  WrongColors,
  Digits,
  Fills,
  HiddenAreas
};

/// The strata that the screen shows: all but the paper, for which its camera's background stands in.
std::uint32_t ScreenCullingMask();
/// The strata that screenshots hold: the picture itself, without what only helps to colour it.
std::uint32_t ScreenshotCullingMask();

GameObject& CreateStratumObject(GameObject& picture, std::string name, Stratum stratum);

/// Adds a drawable to the picture's object, on a child of its own.
template <class T>
T& AddStratum(GameObject& picture, std::string name, Stratum stratum) {
  T& drawable = CreateStratumObject(picture, std::move(name), stratum).AddComponent<T>();
  drawable.SetSortingOrder(static_cast<int>(stratum));
  return drawable;
}

}  // namespace Kavento::Faceton
