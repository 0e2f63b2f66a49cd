#include "engine/render/device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <map>
#include <span>
#include <stdexcept>

#include "engine/render/batch_mesh.h"
#include "engine/render/digit_atlas.h"
#include "engine/render/mask_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_mesh.h"

namespace Kavento {
namespace {

/// When more of the screen changes, keeping the rest costs more than it saves.
constexpr float kLargestChangeWorthKeeping = 0.5f;
/// A frame that draws no more than this share of the screen, such as one that only moves a loading bar, has time to
/// ready a program as well.
constexpr float kLargestChangeThatLeavesTime = 0.05f;
/// A software rasteriser sets up every triangle on the calling thread and starts its own threads on them only when they
/// are flushed, so that by the end of a frame they would have waited while the picture was set up, and the calling
/// thread then waits while they draw. Flushed every so many triangles, the two overlap. Fewer would wake the threads
/// for little; the picture's batches hold thousands each.
constexpr int kTrianglesBetweenFlushes = 1000;
/// The rows of the masks' texture before anything is drawn with it.
constexpr int kFewestMaskRows = 64;

/// Owns one OpenGL object of a kind that is made and deleted by the array.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  ~GlObject() { Delete(1, &_name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// GL takes offsets into the bound buffer in place of pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the offset is no address.
}

template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// Describes the next attribute of the bound vertex array, in the bound buffer of `Vertex`.
template <class Vertex>
void SetAttribute(GLuint location, GLint components, size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

void SetSampling(GLint minification) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetScissor(const Rect& area) {
  const IVec2 corner = area.min;
  const IVec2 extent = area.Size();
  glScissor(corner.x, corner.y, extent.x, extent.y);
}

Rect WholeOf(IVec2 size) { return {Vec2(0), Vec2(size)}; }

void UploadMasks(GLuint texture, IVec2 size, const uint8_t* texels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
  SetSampling(GL_LINEAR);
}

void Unpremultiply(Bitmap& bitmap) {
  for (Color32& pixel : bitmap.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
  }
}

class Program {
 public:
  Program(Shader shader, bool roundedClip) : _name(glCreateProgram()) {
    const ShaderSource source = SourceOf(shader, roundedClip);
    Attach(GL_VERTEX_SHADER, source.Vertex);
    Attach(GL_FRAGMENT_SHADER, source.Fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not build: {}", log.data()));
  }
  ~Program() { glDeleteProgram(_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use(const Affine& toClip, const Clip& clip) const {
    const std::array matrix{Vec3(toClip.x, 0), Vec3(toClip.y, 0), Vec3(toClip.origin, 1)};
    glUseProgram(_name);
    glUniformMatrix3fv(Uniform("uToClip"), 1, GL_FALSE, &matrix[0].x);
    if (clip.Radius <= 0) return;
    const Vec4 box(clip.RoundedBox.Center(), clip.RoundedBox.Size() / 2.f - clip.Radius);
    glUniform4fv(Uniform("uClipBox"), 1, &box.x);
    glUniform1f(Uniform("uClipRadius"), clip.Radius);
  }

  void SetMaterial(const Material& material, const Affine& toPixels) const {
    glUniform1f(Uniform("uPixelsPerUnit"), std::sqrt(std::abs(TwiceSignedArea({0, 0}, toPixels.x, toPixels.y))));
    glUniform4f(Uniform("uTint"), material.Tint.r, material.Tint.g, material.Tint.b, material.Tint.a);
    glUniform1f(Uniform("uGray"), material.Gray ? 1 : 0);
    glUniform1f(Uniform("uBleed"), material.Bleed);
    glUniform2f(Uniform("uWidthLimits"), material.MinWidth, material.MaxWidth);
  }

 private:
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

  void Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    glDeleteShader(shader);
  }

  GLuint _name;
};

class TextureCopy {
 public:
  void Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (std::exchange(_revision, texture.Revision()) == texture.Revision()) return;
    const std::span<const uint8_t> data = texture.RawData();
    if (texture.Format() == TextureFormat::ETC2_RGBA8) {
      glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA8_ETC2_EAC, texture.Width(), texture.Height(), 0,
                             static_cast<GLsizei>(data.size()), data.data());
      SetSampling(GL_LINEAR);
      return;
    }
    const GLint format = texture.Format() == TextureFormat::RGB24 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, texture.Width(), texture.Height(), 0, format, GL_UNSIGNED_BYTE, data.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST);
  }

 private:
  GlTexture _texture;
  std::optional<uint64_t> _revision;
};

/// A layer's pixels, at the revision that they were last drawn at.
class LayerCopy {
 public:
  LayerCopy() {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }

  bool Shows(const Layer& layer) const { return _revision == layer.Revision; }

  /// Has what follows drawn into the pixels, which take the size of the layer.
  void BeginDrawing(const Layer& layer) {
    if (_size != layer.Size) {
      _size = layer.Size;
      glBindTexture(GL_TEXTURE_2D, _texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _revision = layer.Revision;
  }

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture); }

 private:
  GlTexture _texture;
  GlFramebuffer _framebuffer;
  IVec2 _size{0, 0};
  std::optional<uint64_t> _revision;
};

class MeshCopy {
 public:
  MeshCopy() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute<MeshVertex>(0, 2, offsetof(MeshVertex, Position));
    SetAttribute<MeshVertex>(1, 2, offsetof(MeshVertex, Push));
    SetAttribute<MeshVertex>(2, 3, offsetof(MeshVertex, A));
    SetAttribute<MeshVertex>(3, 3, offsetof(MeshVertex, B));
    glBindBuffer(GL_ARRAY_BUFFER, _states);
    SetAttribute<MeshVertexState>(4, 4, offsetof(MeshVertexState, Tint), GL_UNSIGNED_BYTE);
    SetAttribute<MeshVertexState>(5, 3, offsetof(MeshVertexState, Reveal));
  }

  void Bind(BatchMesh& mesh) {
    glBindVertexArray(_array);
    const BatchMesh::Changes changes = mesh.TakeChanges();
    if (changes.Geometry) {
      Upload(GL_ARRAY_BUFFER, _vertices, mesh.Vertices(), GL_STATIC_DRAW);
      Upload(GL_ARRAY_BUFFER, _states, mesh.States(), GL_DYNAMIC_DRAW);
    } else if (changes.FirstState < changes.EndState) {
      const auto states = mesh.States().subspan(changes.FirstState, changes.EndState - changes.FirstState);
      glBindBuffer(GL_ARRAY_BUFFER, _states);
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(changes.FirstState * sizeof(MeshVertexState)),
                      static_cast<GLsizeiptr>(states.size_bytes()), states.data());
    }
    if (changes.Geometry || changes.Order) {
      const BatchMesh::Order order = mesh.DrawingOrder();
      Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, order.Indices, GL_DYNAMIC_DRAW);
      RestingCount = order.RestingCount;
      RevealingCount = order.Indices.size() - order.RestingCount;
    }
  }

  /// Draws only these indices until `BindAll`.
  void BindSome(std::span<const uint32_t> indices) { Upload(GL_ELEMENT_ARRAY_BUFFER, _some, indices, GL_STREAM_DRAW); }
  void BindAll() { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices); }

  size_t RestingCount = 0;
  size_t RevealingCount = 0;

 private:
  GlVertexArray _array;
  GlBuffer _vertices;
  GlBuffer _states;
  GlBuffer _indices;
  GlBuffer _some;
};

constexpr bool IsMeshShader(Shader shader) {
  return shader == Shader::Polygon || shader == Shader::Reveal || shader == Shader::Line || shader == Shader::Number;
}

constexpr bool IsPictureShader(Shader shader) { return shader == Shader::Picture || shader == Shader::GrayPicture; }

/// Every program that frames draw with, and the picture that it samples: a software rasteriser compiles apart for
/// pictures with sides of powers of two and for the rest. Rounded clips come last, as they are the rarest.
constexpr auto kPreparations = [] {
  constexpr std::array kShaders{Shader::Flat,   Shader::Shape, Shader::Picture, Shader::GrayPicture, Shader::Polygon,
                                Shader::Reveal, Shader::Line,  Shader::Number,  Shader::Layer};
  std::array<std::tuple<Shader, bool, size_t>, 2 * (kShaders.size() + 2)> preparations;
  size_t next = 0;
  for (bool rounded : {false, true}) {
    for (Shader shader : kShaders) {
      preparations[next++] = {shader, rounded, 0};
      if (IsPictureShader(shader)) preparations[next++] = {shader, rounded, 1};
    }
  }
  return preparations;
}();

template <class Original, class Copy>
using CopiesOf = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

}  // namespace

class Device::Backend {
 public:
  Backend() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadMasks(_masks, {MaskAtlas::kSide, _maskRows}, nullptr);
    DescribeShapeVertices(_fills, _fillVertices);
    DescribeShapeVertices(_shapes, _shapeVertices);
  }

  /// Draws nothing with the next of the programs, in the state in which frames use it. A software rasteriser compiles
  /// a program for that state when it first draws with it, which would otherwise delay the first frame that shows it.
  /// Returns false once every program is ready.
  bool PrepareNextProgram(IVec2 size, Color background) {
    if (_nextPrepared == kPreparations.size()) {
      _samples.reset();
      return false;
    }
    if (!_samples) _samples = std::make_unique<Samples>();
    const auto [shader, rounded, picture] = kPreparations[_nextPrepared++];

    Begin(size, background);
    const Rect whole = WholeOf(size);
    SetScissor(whole);
    DrawCommand command{.Program = shader, .Area = {.Bounds = whole, .RoundedBox = whole, .Radius = rounded ? 1.f : 0}};
    RenderStats unseen;
    if (IsMeshShader(shader)) {
      command.Mesh = _samples->Point;
      DrawMesh(command, unseen);
    } else {
      constexpr std::array<ShapeVertex, 3> kPoint{};
      constexpr std::array<uint32_t, 3> kIndices{0, 1, 2};
      glBindVertexArray(_shapes);
      Upload(GL_ARRAY_BUFFER, _shapeVertices, kPoint, GL_STREAM_DRAW);
      Upload(GL_ELEMENT_ARRAY_BUFFER, _shapeIndices, kIndices, GL_STREAM_DRAW);
      if (IsPictureShader(shader)) command.Picture = _samples->Pictures.at(picture);
      command.IndexCount = kIndices.size();
      DrawShapes(command, unseen);
    }
    glDisable(GL_SCISSOR_TEST);
    return true;
  }

  /// Leaves the pixels outside of `areas` as they are.
  void Draw(const DrawData& data, MaskAtlas& atlas, IVec2 size, std::span<const Rect> areas, Color background,
            RenderStats& stats) {
    const auto isOrphan = [](const auto& copy) { return copy.first.expired(); };
    std::erase_if(_textures, isOrphan);
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_layers, isOrphan);
    RefreshAtlases(atlas);
    // The end of the frame flushes anyway, so a frame of few triangles, such as a resting screen's, is never split.
    _unflushedTriangles = 0;
    stats.DrawCalls = 0;
    stats.Triangles = 0;
    DrawLayers(data, areas, stats);
    DrawAreas(data, size, areas, background, stats);
    stats.UploadedTextures = static_cast<int>(_textures.size());
  }

 private:
  /// The layers that the frame shows and that changed, before the frame, whose drawing takes the same buffers.
  void DrawLayers(const DrawData& data, std::span<const Rect> areas, RenderStats& stats) {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    for (const DrawCommand& command : data.Commands) {
      const auto shown = [&](const Rect& area) { return command.Area.Bounds.Overlaps(area); };
      if (!command.Pixels || !std::ranges::any_of(areas, shown)) continue;
      const Layer& layer = *command.Pixels;
      LayerCopy& copy = _layers[command.Pixels];
      if (copy.Shows(layer)) continue;
      copy.BeginDrawing(layer);
      const Rect whole = WholeOf(layer.Size);
      DrawAreas(*layer.Content, layer.Size, {&whole, 1}, Color::Clear(), stats);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }

  void DrawAreas(const DrawData& data, IVec2 size, std::span<const Rect> areas, Color background, RenderStats& stats) {
    glBindVertexArray(_shapes);
    Upload(GL_ARRAY_BUFFER, _shapeVertices, data.Vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _shapeIndices, data.Indices, GL_STREAM_DRAW);
    Begin(size, background);
    for (const Rect& area : areas) {
      SetScissor(area);
      const bool isPart = area != WholeOf(size);
      if (isPart && background.a >= 1) {
        Fill(area, background);
      } else {
        glClear(GL_COLOR_BUFFER_BIT);
      }
      for (const DrawCommand& command : data.Commands) {
        if (!command.Area.Bounds.Overlaps(area)) continue;
        const Rect shown = command.Area.Bounds.Intersection(area);
        SetScissor(shown);
        command.Mesh ? DrawMesh(command, stats, isPart ? &shown : nullptr) : DrawShapes(command, stats);
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }

  static void DescribeShapeVertices(GLuint array, GLuint buffer) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute<ShapeVertex>(0, 2, offsetof(ShapeVertex, Position));
    SetAttribute<ShapeVertex>(1, 4, offsetof(ShapeVertex, Uv));
    SetAttribute<ShapeVertex>(2, 2, offsetof(ShapeVertex, StraightHalfSize));
    SetAttribute<ShapeVertex>(3, 3, offsetof(ShapeVertex, Profile));
    SetAttribute<ShapeVertex>(4, 3, offsetof(ShapeVertex, Cuts));
    SetAttribute<ShapeVertex>(5, 4, offsetof(ShapeVertex, Tint), GL_UNSIGNED_BYTE);
  }

  /// Paints a part of the target in an opaque background with a program that frames draw with. A software rasteriser
  /// clears a part with a program of its own, which it would compile when a frame is first drawn again in part.
  void Fill(const Rect& area, Color background) {
    const Color32 tint = Color32::From(background);
    const std::array<ShapeVertex, 4> corners{ShapeVertex{.Position = area.min, .Tint = tint},
                                             ShapeVertex{.Position = {area.max.x, area.min.y}, .Tint = tint},
                                             ShapeVertex{.Position = area.max, .Tint = tint},
                                             ShapeVertex{.Position = {area.min.x, area.max.y}, .Tint = tint}};
    constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    glBindVertexArray(_fills);
    Upload(GL_ARRAY_BUFFER, _fillVertices, corners, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _fillIndices, kIndices, GL_STREAM_DRAW);
    Use(Shader::Flat, {.Bounds = area, .RoundedBox = area}, {});
    glDrawElements(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(_shapes);
  }

  void RefreshAtlases(MaskAtlas& atlas) {
    if (const auto [first, end] = atlas.TakeChangedRows(); end > _maskRows) {
      _maskRows = static_cast<int>(std::min(std::bit_ceil(static_cast<unsigned>(end)), unsigned{MaskAtlas::kSide}));
      UploadMasks(_masks, {MaskAtlas::kSide, _maskRows}, atlas.Texels().data());
    } else if (first < end) {
      glBindTexture(GL_TEXTURE_2D, _masks);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, MaskAtlas::kSide, end - first, GL_RED, GL_UNSIGNED_BYTE,
                      &atlas.Texels()[static_cast<size_t>(first) * MaskAtlas::kSide]);
    }
    const DigitAtlas& digits = DigitAtlas::Shared();
    if (std::exchange(_digitsRevision, digits.Revision()) != digits.Revision()) {
      UploadMasks(_digits, DigitAtlas::kSize, digits.Texels().data());
    }
  }

  void Begin(IVec2 size, Color background) {
    _pixelsToClip = {{2.f / size.x, 0}, {0, 2.f / size.y}, {-1, -1}};
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  const Program& Use(Shader shader, const Clip& clip, const Affine& toPixels) {
    const bool rounded = clip.Radius > 0;
    const Program& program = _programs.try_emplace({shader, rounded}, shader, rounded).first->second;
    program.Use(_pixelsToClip * toPixels, clip);
    return program;
  }

  void DrawShapes(const DrawCommand& command, RenderStats& stats) {
    glBindVertexArray(_shapes);
    if (command.Pixels) {
      _layers[command.Pixels].Bind();
    } else if (command.Picture) {
      _textures[command.Picture].Bind(*command.Picture);
    } else {
      glBindTexture(GL_TEXTURE_2D, _masks);
    }
    Use(command.Program, command.Area, {});
    DrawIndices(command.FirstIndex, command.IndexCount, stats);
  }

  /// Within a part of the target, only the entries that can touch it, which spares a software rasteriser the
  /// shading of all the others.
  void DrawMesh(const DrawCommand& command, RenderStats& stats, const Rect* part = nullptr) {
    MeshCopy& mesh = _meshes[command.Mesh];
    mesh.Bind(*command.Mesh);
    size_t resting = mesh.RestingCount;
    size_t revealing = mesh.RevealingCount;
    if (part) {
      const BatchMesh::Order order =
          command.Mesh->DrawingOrderWithin(*part, command.MeshToPixels, command.MeshMaterial);
      mesh.BindSome(order.Indices);
      resting = order.RestingCount;
      revealing = order.Indices.size() - order.RestingCount;
    }
    glBindTexture(GL_TEXTURE_2D, _digits);
    const auto draw = [&](Shader shader, size_t first, size_t count) {
      if (count == 0) return;
      Use(shader, command.Area, command.MeshToPixels).SetMaterial(command.MeshMaterial, command.MeshToPixels);
      DrawIndices(first, count, stats);
    };
    draw(command.Program, 0, resting);
    draw(Shader::Reveal, resting, revealing);
    if (part) mesh.BindAll();
  }

  void DrawIndices(size_t first, size_t count, RenderStats& stats) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
    ++stats.DrawCalls;
    stats.Triangles += static_cast<int>(count / 3);
    _unflushedTriangles += static_cast<int>(count / 3);
    if (_unflushedTriangles < kTrianglesBetweenFlushes) return;
    glFlush();
    _unflushedTriangles = 0;
  }

  /// What preparing draws, for as long as it lasts: a triangle without area, and pictures in the format of most.
  struct Samples {
    Samples() { Point->Add(std::array<MeshVertex, 3>{}, Color::Clear()); }

    std::shared_ptr<BatchMesh> Point = std::make_shared<BatchMesh>(Shader::Polygon);
    std::array<std::shared_ptr<const Texture>, 2> Pictures{
        std::make_shared<Texture>(IVec2(4), TextureFormat::RGBA32),
        std::make_shared<Texture>(IVec2(6, 3), TextureFormat::RGBA32)};
  };
  std::unique_ptr<Samples> _samples;
  size_t _nextPrepared = 0;
  int _unflushedTriangles = 0;

  GlVertexArray _shapes;
  GlBuffer _shapeVertices;
  GlBuffer _shapeIndices;
  GlVertexArray _fills;
  GlBuffer _fillVertices;
  GlBuffer _fillIndices;
  GlTexture _masks;
  /// The masks' texture holds the atlas's top rows, as many as are in use rounded up to a power of two: a driver clears
  /// a new texture, and the whole atlas would cost the first frame milliseconds. The shader scales its rows.
  int _maskRows = kFewestMaskRows;
  GlTexture _digits;
  int _digitsRevision = 0;
  Affine _pixelsToClip;
  std::map<std::pair<Shader, bool>, Program> _programs;
  CopiesOf<const Texture, TextureCopy> _textures;
  CopiesOf<BatchMesh, MeshCopy> _meshes;
  CopiesOf<const Layer, LayerCopy> _layers;
};

/// Pixels off screen to draw into.
class Device::Target {
 public:
  explicit Target(IVec2 size) : _size(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error(fmt::format("The graphics device cannot draw {} x {} pixels", size.x, size.y));
    }
  }

  /// Has what follows drawn into `target`, which is first replaced unless it is of that size.
  static void Use(std::unique_ptr<Target>& target, IVec2 size) {
    if (!target || target->_size != size) target = std::make_unique<Target>(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
  }

  IVec2 Size() const { return _size; }

  void CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

 private:
  IVec2 _size;
  GlRenderbuffer _pixels;
  GlFramebuffer _framebuffer;
};

Device::Device(bool windowKeepsPixels) : _backend(std::make_unique<Backend>()), _windowKeepsPixels(windowKeepsPixels) {}

Device::~Device() = default;

void Device::Draw(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats) {
  _isLastFrameKept = false;
  _showsComparedFrame = false;
  DrawWhole(data, atlas, size, background, stats);
}

void Device::DrawWhole(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Rect whole = WholeOf(size);
  _backend->Draw(data, atlas, size, {&whole, 1}, background, stats);
}

bool Device::DrawChanges(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats) {
  const std::vector<Rect> changed = _changes.Compare(data, size, background);
  if (changed.empty() && _showsComparedFrame) return false;
  _showsComparedFrame = true;
  float changedPixels = 0;
  for (const Rect& area : changed) changedPixels += area.Width() * area.Height();
  if (changedPixels > kLargestChangeWorthKeeping * static_cast<float>(size.x * size.y)) {
    DrawWhole(data, atlas, size, background, stats);
    _isLastFrameKept = _windowKeepsPixels;
    return true;
  }

  if (_windowKeepsPixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    Target::Use(_keptFrame, size);
  }
  const Rect whole = WholeOf(size);
  const std::span<const Rect> areas = std::exchange(_isLastFrameKept, true) ? changed : std::span(&whole, 1);
  _backend->Draw(data, atlas, size, areas, background, stats);
  if (changedPixels <= kLargestChangeThatLeavesTime * static_cast<float>(size.x * size.y)) {
    PrepareWhileIdle(size, background);
  }
  if (!_windowKeepsPixels) _keptFrame->CopyToWindow();
  return true;
}

void Device::PrepareWhileIdle(IVec2 size, Color background) {
  if (_isPrepared || size.x <= 0 || size.y <= 0) return;
  if (_windowKeepsPixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    Target::Use(_keptFrame, size);
  }
  _isPrepared = !_backend->PrepareNextProgram(size, background);
}

Device::PendingBitmap::PendingBitmap(std::unique_ptr<Target> target, IVec2 size, Color background, uint64_t capture)
    : _target(std::move(target)), _size(size), _background(background), _capture(capture) {}
Device::PendingBitmap::PendingBitmap(PendingBitmap&&) noexcept = default;
Device::PendingBitmap& Device::PendingBitmap::operator=(PendingBitmap&&) noexcept = default;
Device::PendingBitmap::~PendingBitmap() = default;

Bitmap Device::DrawToBitmap(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats) {
  _captureChanges.Forget();
  return Read(StartDrawToBitmap(data, atlas, size, background, stats));
}

Device::PendingBitmap Device::StartDrawToBitmap(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background,
                                                RenderStats& stats) {
  Bitmap::PixelCount(size);
  std::unique_ptr<Target> target = std::move(_captureTarget);
  const bool holdsLast = target && target->Size() == size;
  const std::vector<Rect> changed = _captureChanges.Compare(data, size, background);
  Target::Use(target, size);
  const Rect whole = WholeOf(size);
  const std::span<const Rect> areas = holdsLast ? std::span(changed) : std::span(&whole, 1);
  if (areas.empty()) {
    stats.DrawCalls = 0;
    stats.Triangles = 0;
  } else {
    _backend->Draw(data, atlas, size, areas, background, stats);
  }
  glFlush();
  return {std::move(target), size, background, ++_lastCapture};
}

Device::ReadPixels Device::ReadRaw(PendingBitmap pending) {
  Bitmap rows(pending._size);
  Target::Use(pending._target, pending._size);
  glReadPixels(0, 0, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.Pixels().data());
  if (pending._capture == _lastCapture) _captureTarget = std::move(pending._target);
  // Over an opaque background every pixel is opaque, and so the same premultiplied or not.
  return {std::move(rows), pending._background.a < 1};
}

Bitmap Device::ReadPixels::ToBitmap() && {
  _rows.FlipRows();
  if (_premultiplied) Unpremultiply(_rows);
  return std::move(_rows);
}

void Device::WaitUntilDrawn() { glFinish(); }

}  // namespace Kavento
