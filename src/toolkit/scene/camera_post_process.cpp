#include "toolkit/scene/camera_post_process.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/builder.h"

namespace Kavento::Faceton {
namespace {

constexpr int kBehindAllScreens = -1;

}  // namespace

void CameraPostProcess::OnEnable() {
  const Widget<RawImage> output = AddPicture(NewCanvas("PostProcess", kBehindAllScreens), "Output");
  output.Add<WindowSpan>();
  output->RaycastTarget = false;
  _output = output;
}

void CameraPostProcess::OnDisable() {
  if (_output) _output->Owner().Parent()->Destroy();
}

void CameraPostProcess::LateUpdate() {
  Bitmap view = _renderer->Capture(*Handle<Camera>(Owner().GetComponent<Camera>()), Display::Size());
  _material(view);
  _output->SetTexture(std::make_shared<Texture>(view));
}

}  // namespace Kavento::Faceton
