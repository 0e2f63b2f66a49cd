#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

// What layout functions build their trees from; widget.h has the verbs that size and place each piece.
//
//   Node bar = AddRow(screen, "Bar", {.Spacing = 24, .Padding = {40, 0}}).Height(120).Top().Mirrored();
//   AddIcon(bar, "Logo", "palette", ink).Size(64);
//   menu._title = AddText(bar, "Title", "Daily", style, ink).Flex();
//   menu._close = AddButton(bar, "Close").Size(120);

namespace Kavento {

/// A root canvas that has its size already. Higher orders draw later.
Widget<Canvas> NewCanvas(std::string name, int sortingOrder = 0);
/// A canvas within another, drawn at an order of its own.
Widget<Canvas> AddCanvas(Node parent, std::string name, int sortingOrder);

/// An object that draws nothing.
Node AddNode(Node parent, std::string name);
Node AddRow(Node parent, std::string name, const LineOptions& options = {});
Node AddColumn(Node parent, std::string name, const LineOptions& options = {});
/// In a row or column, an empty stretch that takes the room that is left, or the length that it is given.
Node AddSpacer(Node parent);

/// These three take hits.
Widget<Graphic> AddHitArea(Node parent, std::string name);
Widget<Image> AddBox(Node parent, std::string name, const Brush& brush, float radius = 0, const Shadow& shadow = {});
Widget<RawImage> AddPicture(Node parent, std::string name, float radius = 0);

/// These three let the pointer pass.
Widget<Image> AddShape(Node parent, std::string name, const Brush& brush, float radius = 0, const Shadow& shadow = {});
Widget<Image> AddIcon(Node parent, std::string name, std::string icon, Color color);
Widget<Text> AddText(Node parent, std::string name, std::string_view text, const TextStyle& style, Color color);

/// A button that draws nothing of its own.
Widget<Button> AddButton(Node parent, std::string name);

/// Gives an object a mask, a hit area and a child "Content" that starts at its top left and fits what it holds.
void MakeScrollable(ScrollRect& view, Axis axis);

/// A scroll view, of a class derived from ScrollRect if need be. Fill it through Node(view->Content).
template <class View = ScrollRect>
Widget<View> AddScrollView(Node parent, std::string name, Axis axis = kVertical) {
  const Widget<View> view = AddNode(parent, std::move(name)).template Add<View>();
  MakeScrollable(*view, axis);
  return view;
}

/// A page-snap view. Each child that is added to `pager->Content` is a page.
Widget<ScrollSnap> AddPager(Node parent, std::string name, Axis axis = kHorizontal);

}  // namespace Kavento
