#pragma once

#include <string>

#include "engine/render/draw_data.h"

namespace Kavento {

struct ShaderSource {
  std::string Vertex;
  std::string Fragment;
};

/// The GLSL ES 3.00 of a shader, with or without the test against a rounded clip.
ShaderSource SourceOf(Shader shader, bool roundedClip);

}  // namespace Kavento
