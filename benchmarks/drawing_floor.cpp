/*
 * Finds the time of a minimal frame by going past the renderer's own drawing and calling OpenGL
 * directly in its window. The points are uploaded once, before the timing starts, so that a run
 * holds only the clear, the draw call, the presenting and the wait for the graphics card.
 */
#include "drawing_floor.h"

#include <GLES3/gl3.h>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "figure.h"

namespace Kavento {
namespace {

constexpr int kRuns = 60;

constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec4 color;
void main() { gl_Position = vec4(position, 0.0, 1.0); color = vec4(abs(position), 0.5, 1.0); })";

constexpr const char* kFragmentStage = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

GLuint BuildProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexStage}, {GL_FRAGMENT_SHADER, kFragmentStage}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A shader that is still attached is only marked for deletion, and goes when the program is
    // deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

}  // namespace

double FloorSeconds(Renderer& renderer, std::span<const Vec2> points) {
  std::vector<Vec2> vertices;
  // Turns pixels into clip space, where the screen reaches from -1 to 1: in a width of 540, x = 0
  // becomes -1 and x = 270 becomes 0.
  for (Vec2 point : points) vertices.push_back(point / Vec2(Display::Size()) * 2.f - 1.f);

  renderer.GetWindow().Open();
  const GLuint program = BuildProgram();
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vec2), vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Display::Width(), Display::Height());
  glDisable(GL_BLEND);
  glUseProgram(program);

  const double seconds = FastestSeconds(kRuns, [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    renderer.GetWindow().Present();
    // Drawing calls may return before the work is done, so without this wait the time could leave
    // out the drawing itself.
    glFinish();
  });
  glDeleteBuffers(1, &buffer);
  glDeleteProgram(program);
  return seconds;
}

}  // namespace Kavento
