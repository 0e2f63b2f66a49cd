/*
 * Builds the GLSL text of each shader by joining pieces: the preamble, declarations, and for a
 * fragment stage a Shade function and the main that calls it. One vertex stage serves boxes,
 * masks, pictures and layers; the mesh shaders share an Emit that their own vertex mains call.
 * Most edges are softened by a distance in pixels, offset so that coverage is a half on the edge
 * itself. Colours leave premultiplied, so coverage scales all four channels at once.
 */
#include "engine/render/shaders.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/render/mask_atlas.h"

namespace Kavento {
namespace {

// GLSL wants #version ahead of all else, hence no line break before it. BoxDistance takes the half
// size less the radius: a half size of 10 by 6 with radius 2 is passed as 8 by 4, and the point
// (11, 0) comes out at 3 - 2 = 1 outside.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;

// The signed distance to a rounded box, from its centre.
float BoxDistance(vec2 point, vec2 straightHalfSize, float radius) {
  vec2 beyond = abs(point) - straightHalfSize;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}
float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Least(vec3 values) { return min(values.x, min(values.y, values.z)); }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

// Every fragment stage defines Shade(), which gives a premultiplied colour.
constexpr std::string_view kPlainMain = R"(
out vec4 result;
void main() { result = Shade(); }
)";

constexpr std::string_view kRoundedClipMain = R"(
uniform vec4 uClipBox;
uniform float uClipRadius;
out vec4 result;
void main() { result = Shade() * Saturate(0.5 - BoxDistance(gl_FragCoord.xy - uClipBox.xy, uClipBox.zw, uClipRadius)); }
)";

// A flat output takes its value from one vertex, so a triangle's vertices must agree on the half
// size and the profile.
constexpr std::string_view kShapeVertex = R"(
uniform mat3 uToClip;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aUvAndFromCenter;
layout(location = 2) in vec2 aStraightHalfSize;
layout(location = 3) in vec3 aProfile;
layout(location = 4) in vec3 aCuts;
layout(location = 5) in vec4 aTint;
out vec4 vUvAndFromCenter;
flat out vec2 vStraightHalfSize;
flat out vec3 vProfile;
out vec3 vCuts;
out vec4 vTint;
void main() {
  gl_Position = vec4((uToClip * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
  vUvAndFromCenter = aUvAndFromCenter;
  vStraightHalfSize = aStraightHalfSize;
  vProfile = aProfile;
  vCuts = aCuts;
  vTint = Premultiplied(aTint);
}
)";

constexpr std::string_view kFlatFragment = R"(
in vec4 vTint;
vec4 Shade() { return vTint; }
)";

// The profile holds the radius, the stroke's width and the edge's steepness. The second term takes
// away what lies deeper than the stroke: with a width of 2, a point 1 pixel inside gives 1 - 0,
// and one 4 inside gives 1 - 1. A solid box therefore needs a width beyond its depth. A steepness
// of 0.1 spreads the edge over 10 pixels.
constexpr std::string_view kBoxCoverage = R"(
uniform sampler2D uTexture;
in vec4 vUvAndFromCenter;
flat in vec2 vStraightHalfSize;
flat in vec3 vProfile;
in vec3 vCuts;
in vec4 vTint;
float Coverage() {
  float outside = BoxDistance(vUvAndFromCenter.zw, vStraightHalfSize, vProfile.x);
  float coverage = Saturate(0.5 - outside * vProfile.z) - Saturate(0.5 - outside - vProfile.y);
  float blurred = coverage * coverage * (3.0 - 2.0 * coverage);
  return (vProfile.z < 1.0 ? blurred : coverage) * Saturate(Least(vCuts));
}
)";

// The masks' texture holds only the atlas's top rows, and its places are the atlas's.
constexpr std::string_view kShapeFragment = R"(
vec4 Shade() {
  vec2 uv = vUvAndFromCenter.xy * vec2(1.0, kMaskAtlasSide / float(textureSize(uTexture, 0).y));
  return vTint * (Coverage() * texture(uTexture, uv).r);
}
)";

// The bias picks the sharper of two mip levels, which spares blending both.
constexpr std::string_view kPictureFragment = R"(
vec4 Shade() { return vTint * Premultiplied(texture(uTexture, vUvAndFromCenter.xy, -0.3)) * Coverage(); }
)";

// The weights add up to 1, so white stays white, and the tint comes after and keeps its hue.
constexpr std::string_view kGrayPictureFragment = R"(
vec4 Shade() {
  vec4 texel = texture(uTexture, vUvAndFromCenter.xy, -0.3);
  return vTint * Premultiplied(vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a)) * Coverage();
}
)";

// The coordinates count texels here, and the texels must be premultiplied already, as nothing here
// does it.
constexpr std::string_view kLayerFragment = R"(
uniform sampler2D uTexture;
in vec4 vUvAndFromCenter;
vec4 Shade() { return texelFetch(uTexture, ivec2(vUvAndFromCenter.xy), 0); }
)";

// Dividing by uPixelsPerUnit keeps a push the same on screen at any scale: 3 pixels at 2 per unit
// move a vertex by 1.5 units.
constexpr std::string_view kMeshVertex = R"(
uniform mat3 uToClip;
uniform float uPixelsPerUnit;
uniform vec4 uTint;
uniform float uGray;
uniform float uBleed;
uniform vec2 uWidthLimits;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aPush;
layout(location = 2) in vec3 aA;
layout(location = 3) in vec3 aB;
layout(location = 4) in vec4 aTint;
layout(location = 5) in vec3 aReveal;
flat out vec4 vTint;

vec2 Emit(float pushPixels, float opacity) {
  vec2 position = aPosition + aPush * (pushPixels / uPixelsPerUnit);
  gl_Position = vec4((uToClip * vec3(position, 1.0)).xy, 0.0, 1.0);
  vec3 color = mix(aTint.rgb, vec3(dot(aTint.rgb, vec3(0.299, 0.587, 0.114))), uGray);
  vTint = Premultiplied(vec4(color, aTint.a * opacity) * uTint);
  return position;
}
)";

// A: the depths behind the triangle's edges. B: what a push adds to them.
constexpr std::string_view kPolygonVertex = R"(
out vec3 vCuts;
out vec3 vReveal;
void main() {
  float push = max(uBleed + 0.5, 0.0);
  vec2 position = Emit(push, 1.0);
  vCuts = aA * uPixelsPerUnit + aB * push + uBleed + 0.5;
  vReveal = vec3(position - aReveal.xy, aReveal.z) * uPixelsPerUnit;
}
)";

// With no bleed a cut is 0.5 on the triangle's edge and 0 half a pixel outside it, which is why
// the vertices are pushed out that far.
constexpr std::string_view kPolygonFragment = R"(
flat in vec4 vTint;
in vec3 vCuts;
vec4 Shade() { return vTint * Saturate(Least(vCuts)); }
)";

constexpr std::string_view kRevealFragment = R"(
flat in vec4 vTint;
in vec3 vCuts;
in vec3 vReveal;
vec4 Shade() { return vTint * Saturate(min(Least(vCuts), vReveal.z - length(vReveal.xy))); }
)";

// A: the corner, in halves of the line's box. B: half the line's length, and its width.
constexpr std::string_view kLineVertex = R"(
out vec4 vLine;
void main() {
  float width = clamp(aB.y * uPixelsPerUnit, uWidthLimits.x, uWidthLimits.y);
  float reach = max(width, 1.0) * 0.5 + 0.5;
  float halfLength = aB.x * uPixelsPerUnit;
  Emit(reach, min(width, 1.0));
  vLine = vec4(aA.xy * vec2(halfLength + reach, reach), halfLength, reach);
}
)";

constexpr std::string_view kLineFragment = R"(
flat in vec4 vTint;
in vec4 vLine;
vec4 Shade() { return vTint * Saturate(vLine.w - length(vec2(max(abs(vLine.x) - vLine.z, 0.0), vLine.y))); }
)";

// A: the place in the distance field, and the distance that the field's whole range stands for.
constexpr std::string_view kNumberVertex = R"(
out vec3 vField;
void main() {
  Emit(0.0, 1.0);
  vField = vec3(aA.xy, max(aA.z * uPixelsPerUnit, 1.0));
}
)";

// A texel of 0.5 marks the outline. The range is held to at least 1 pixel, since at 0.5 an empty
// texel would still give 0.25 and tint the whole quad.
constexpr std::string_view kNumberFragment = R"(
uniform sampler2D uTexture;
flat in vec4 vTint;
in vec3 vField;
vec4 Shade() { return vTint * Saturate((texture(uTexture, vField.xy).r - 0.5) * vField.z + 0.5); }
)";

// GLSL ES does not turn integers into floats, hence the ".0". In a texture 512 rows high, atlas
// row 256 goes from 0.125 to 0.125 * 2048 / 512 = 0.5.
std::string MaskAtlasSide() { return fmt::format("const float kMaskAtlasSide = {}.0;\n", MaskAtlas::kSide); }

// Parts are joined in the order given, and GLSL needs a name declared before its use.
template <typename... Parts>
std::string Stage(Parts... parts) {
  return (std::string(kPreamble) += ... += parts);
}

}  // namespace

ShaderSource SourceOf(Shader shader, bool roundedClip) {
  const std::string_view main = roundedClip ? kRoundedClipMain : kPlainMain;
  switch (shader) {
    case Shader::Flat:
      return {Stage(kShapeVertex), Stage(kFlatFragment, main)};
    case Shader::Shape:
      return {Stage(kShapeVertex), Stage(MaskAtlasSide(), kBoxCoverage, kShapeFragment, main)};
    case Shader::Picture:
      return {Stage(kShapeVertex), Stage(kBoxCoverage, kPictureFragment, main)};
    case Shader::GrayPicture:
      return {Stage(kShapeVertex), Stage(kBoxCoverage, kGrayPictureFragment, main)};
    case Shader::Layer:
      return {Stage(kShapeVertex), Stage(kLayerFragment, main)};
    case Shader::Polygon:
      return {Stage(kMeshVertex, kPolygonVertex), Stage(kPolygonFragment, main)};
    case Shader::Reveal:
      return {Stage(kMeshVertex, kPolygonVertex), Stage(kRevealFragment, main)};
    case Shader::Line:
      return {Stage(kMeshVertex, kLineVertex), Stage(kLineFragment, main)};
    case Shader::Number:
      return {Stage(kMeshVertex, kNumberVertex), Stage(kNumberFragment, main)};
  }
  // Reached only by a value that no case names.
  return {};
}

}  // namespace Kavento
