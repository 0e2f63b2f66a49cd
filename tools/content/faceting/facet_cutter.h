#pragma once

#include "content/drawing/seeded_random.h"
#include "content/faceting/facet_mesh.h"

namespace Kavento::Faceton {

/// Cuts the visible part of every shape into triangles, and merges those too thin for a number.
/// Throws when the shapes leave a part of the frame bare.
FacetMesh CutFacets(const Layers& layers, SeededRandom& random);

}  // namespace Kavento::Faceton
