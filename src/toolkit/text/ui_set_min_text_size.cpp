/*
 * Measures the whole group before it changes a label, then pins each one to the smallest size
 * found, so their order does not matter.
 */
#include "toolkit/text/ui_set_min_text_size.h"

namespace Kavento::Faceton {

void UISetMinTextSize::SetUp() {
  // Stays infinite only if there is no label, and then the second loop sets none either.
  float smallest = std::numeric_limits<float>::infinity();
  for (const Text* text : _texts) {
    if (text) smallest = std::min(smallest, text->Layout().FontSize());
  }
  for (Text* text : _texts) {
    if (!text) continue;
    TextStyle style = text->Style();
    style.Size = style.MinSize = style.MaxSize = smallest;
    // With fitting off, a later text cannot shrink one label apart from the others.
    style.BestFit = false;
    text->SetStyle(style);
  }
}

float UISetMinTextSize::GetTextHeight(int index) const {
  const bool exists = index >= 0 && index < std::ssize(_texts) && _texts[index];
  return exists ? _texts[index]->Transform().Size().y : 0;
}

void UISetMinTextSize::GetTexts() {
  const std::vector<Text*> texts = Owner().GetComponentsInChildren<Text>();
  _texts.assign(texts.begin(), texts.end());
}

}  // namespace Kavento::Faceton
