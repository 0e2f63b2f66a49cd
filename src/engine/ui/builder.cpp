/*
 * Creates the objects of a user interface and adds the components that make them canvases,
 * graphics, texts, buttons or scroll views. Nearly all of it rests on AddNode, and the richer
 * functions refine simpler ones: AddIcon starts from AddShape, which is AddBox without hits. The
 * returned Node or Widget lets the caller go on with size and place.
 */
#include "engine/ui/builder.h"

namespace Kavento {

Widget<Canvas> NewCanvas(std::string name, int sortingOrder) {
  const Widget<Canvas> canvas = Node(GameObject::Create(std::move(name))).Add<Canvas>();
  canvas.Add<GraphicRaycaster>();
  canvas->SetSortingOrder(sortingOrder);
  // Sized before it is returned, so that children added next have a real area to lay out in.
  canvas->FitToScreen();
  return canvas;
}

// Unlike a root canvas it is not fitted to the screen, but keeps the anchors that AddNode gives
// it.
Widget<Canvas> AddCanvas(Node parent, std::string name, int sortingOrder) {
  const Widget<Canvas> canvas = AddNode(parent, std::move(name)).Add<Canvas>();
  canvas.Add<GraphicRaycaster>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

// Anchored to all four corners of the parent, so the child follows the parent's size until the
// caller places it otherwise.
Node AddNode(Node parent, std::string name) {
  return Node(parent.Owner().CreateChild(std::move(name))).Anchors({0, 0}, {1, 1});
}

Node AddRow(Node parent, std::string name, const LineOptions& options) {
  return AddNode(parent, std::move(name)).Row(options);
}

Node AddColumn(Node parent, std::string name, const LineOptions& options) {
  return AddNode(parent, std::move(name)).Column(options);
}

Node AddSpacer(Node parent) { return AddNode(parent, "Spacer"); }

Widget<Graphic> AddHitArea(Node parent, std::string name) { return AddNode(parent, std::move(name)).Add<Graphic>(); }

Widget<Image> AddBox(Node parent, std::string name, const Brush& brush, float radius, const Shadow& shadow) {
  const Widget<Image> box = AddNode(parent, std::move(name)).Add<Image>();
  box->SetBrush(brush);
  box->SetRadius(radius);
  box->SetShadow(shadow);
  return box;
}

Widget<RawImage> AddPicture(Node parent, std::string name, float radius) {
  const Widget<RawImage> picture = AddNode(parent, std::move(name)).Add<RawImage>();
  picture->SetRadius(radius);
  return picture;
}

Widget<Image> AddShape(Node parent, std::string name, const Brush& brush, float radius, const Shadow& shadow) {
  const Widget<Image> shape = AddBox(parent, std::move(name), brush, radius, shadow);
  shape->RaycastTarget = false;
  return shape;
}

Widget<Image> AddIcon(Node parent, std::string name, std::string icon, Color color) {
  // The color serves as the brush, and the radius and shadow keep their defaults.
  const Widget<Image> image = AddShape(parent, std::move(name), color);
  image->SetIcon(std::move(icon));
  return image;
}

Widget<Text> AddText(Node parent, std::string name, std::string_view text, const TextStyle& style, Color color) {
  const Widget<Text> label = AddNode(parent, std::move(name)).Add<Text>();
  label->SetText(text);
  label->SetStyle(style);
  label->SetColor(color);
  label->RaycastTarget = false;
  return label;
}

// The button itself has no visuals, so the hit area under it is what the pointer can meet.
Widget<Button> AddButton(Node parent, std::string name) { return AddHitArea(parent, std::move(name)).Add<Button>(); }

void MakeScrollable(ScrollRect& view, Axis axis) {
  // The graphic gives the view itself something to hit, also where there are gaps between its
  // children.
  Node(view).Clipped().Add<Graphic>();
  Node content = AddNode(view, "Content");
  // Content fits what it holds along the scrolling axis. With the pivot at its top left, that
  // corner stays put when the size changes, so pages or rows added later extend it to the right or
  // downward.
  view.Content = (axis == kVertical ? content.FitHeight().Top() : content.FitWidth().Left()).Pivot(0, 1);
  view.Horizontal = axis == kHorizontal;
  view.Vertical = axis == kVertical;
}

Widget<ScrollSnap> AddPager(Node parent, std::string name, Axis axis) {
  return AddScrollView<ScrollSnap>(parent, std::move(name), axis);
}

}  // namespace Kavento
