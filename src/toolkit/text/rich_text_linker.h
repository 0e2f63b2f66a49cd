#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace Kavento::Faceton {

/// Reports taps on the links of the label on its object, which it makes take hits.
class RichTextLinker : public Component, public IPointerClickHandler {
 public:
  /// With the link's id.
  Event<std::string> OnLink;

  void OnPointerClick(const PointerEventData& event) override {
    if (const TextLink* const link = _text->LinkAt(event.Position)) OnLink.Raise(std::string(link->Id));
  }

 private:
  void Awake() override {
    _text = Owner().GetComponent<Text>();
    _text->RaycastTarget = true;
  }

  Handle<Text> _text;
};

}  // namespace Kavento::Faceton
