/*
 * Starts an X server that draws to memory and works with the windows on it. xcb reads pictures,
 * sizes and properties and asks a window to close, while xdotool, run to its end for each action,
 * does the clicks, keys and resizing. The server must come first, since its constructor sets
 * DISPLAY, by which later connections and spawned programs find it.
 */
#include "support/real/virtual_desktop.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <regex>
#include <span>

#include "support/real/real_time.h"

namespace Kavento {
namespace {

constexpr char kLeftButton[] = "1";
// X has no wheel events in its core protocol: a notch is a click of button 4 or 5.
constexpr char kWheelUp[] = "4";
constexpr char kWheelDown[] = "5";
constexpr uint32_t kAllPlanes = ~0u;

// Replies of xcb come from malloc and are the caller's to free. A null reply, which means that the
// request failed, gives an empty pointer that callers can test.
template <class Reply>
auto Owned(Reply* reply) {
  return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

}  // namespace

// Option -displayfd 1 sends the number to standard output, which RunningProgram keeps in its file.
// Option -noreset keeps the server from resetting when its last client leaves, which happens often
// here, as connections are opened and closed for single questions.
VirtualDesktop::VirtualDesktop(IVec2 size)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-noreset"}) {
  // It picks a free number and prints it, perhaps among warnings, once it takes connections.
  std::string printed;
  // The match holds iterators into `printed`, so both live outside the lambda. The pattern wants
  // the line's end too, lest a number be read half written: "99" and a newline give ":99".
  std::smatch number;
  const std::regex numberLine("(?:^|\n)([0-9]+)\n");
  Await("Xvfb", [&] { return std::regex_search(printed = _server.Output(), number, numberLine); });
  setenv("DISPLAY", (":" + number.str(1)).c_str(), true);
}

Bitmap VirtualDesktop::Screenshot() {
  xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
  // The setup data belongs to the connection, so the root's number is copied out before
  // disconnecting. The number is the server's and holds for the next connection too.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_disconnect(connection);
  return DesktopWindow(root).Screenshot();
}

// The title is used as a regular expression, anchored so that longer titles do not match. xdotool
// fails when it finds nothing, which gives an empty answer; of several numbers, one a line, stoul
// reads the first.
std::optional<uint32_t> DesktopWindow::Find(const std::string& title) {
  RunningProgram search({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
  if (search.Wait() != 0) return {};
  return std::stoul(search.Output());
}

// Looks only at direct children of the root, and compares the title exactly. It asks the server
// itself, which is quicker than spawning xdotool. When several windows match, the last in the
// server's order wins, which is the topmost.
std::optional<uint32_t> DesktopWindow::FindTopLevel(const std::string& title) {
  xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::string atomName = "_NET_WM_NAME";
  const auto atom = Owned(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, atomName.size(), atomName.data()), nullptr));
  const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
  std::optional<uint32_t> found;
  for (const xcb_window_t window : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
    const auto name = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // A window can vanish after the tree was read; its replies are then null and it is passed
    // over.
    if (!name || !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const std::string text(static_cast<const char*>(xcb_get_property_value(name.get())),
                           xcb_get_property_value_length(name.get()));
    if (text == title) found = window;
  }
  xcb_disconnect(connection);
  return found;
}

DesktopWindow::DesktopWindow(uint32_t id)
    : _id(id), _name(std::to_string(id)), _connection(xcb_connect(nullptr, nullptr)) {}

DesktopWindow::~DesktopWindow() { xcb_disconnect(_connection); }

Bitmap DesktopWindow::Screenshot() const {
  const auto frame = Owned(xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, _id), nullptr));
  // An empty bitmap stands for a window that is gone or, below, one whose image the server will
  // not give, such as an unmapped one. A caller that polls can simply look again.
  if (!frame) return {};
  const auto request =
      xcb_get_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, _id, 0, 0, frame->width, frame->height, kAllPlanes);
  const auto image = Owned(xcb_get_image_reply(_connection, request, nullptr));
  if (!image) return {};

  Bitmap screen({frame->width, frame->height},
                std::span(xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get())));
  // The server's bytes are blue, green, red and padding, so 10, 20, 30, 0 becomes red 30, green
  // 20, blue 10. Alpha is set to opaque, since the padding has no meaning.
  for (Color32& pixel : screen.Pixels()) pixel = {pixel.b, pixel.g, pixel.r, UINT8_MAX};
  return screen;
}

IVec2 DesktopWindow::Size() const {
  const auto frame = Owned(xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, _id), nullptr));
  return frame ? IVec2(frame->width, frame->height) : IVec2(0);
}

IVec2 DesktopWindow::IconSize() const {
  const auto request = xcb_get_property(_connection, false, _id, Atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 2);
  const auto icon = Owned(xcb_get_property_reply(_connection, request, nullptr));
  // The property begins with the first icon's width and height, 4 bytes each, and only these two
  // were asked for. Fewer than 8 bytes means there is no icon to measure.
  if (!icon || xcb_get_property_value_length(icon.get()) < 8) return IVec2(0);
  const auto* const size = static_cast<const uint32_t*>(xcb_get_property_value(icon.get()));
  return {static_cast<int>(size[0]), static_cast<int>(size[1])};
}

void DesktopWindow::Click(IVec2 point) const { PressButton(point, kLeftButton); }

// One xdotool run does the whole chain, so this blocks for the length of the hold and the button
// is up again on return.
void DesktopWindow::Hold(IVec2 point, double seconds) const {
  RunProgram({"xdotool", "mousemove", "--window", _name, std::to_string(point.x), std::to_string(point.y), "mousedown",
              kLeftButton, "sleep", fmt::format("{}", seconds), "mouseup", kLeftButton});
}

void DesktopWindow::TurnWheel(IVec2 point) const { PressButton(point, kWheelUp); }

void DesktopWindow::TurnWheelBack(IVec2 point) const { PressButton(point, kWheelDown); }

// The key goes to whichever window has the focus, so the focus is set first.
void DesktopWindow::PressEscape() const { RunProgram({"xdotool", "windowfocus", _name, "key", "Escape"}); }

void DesktopWindow::Resize(IVec2 size) const {
  RunProgram(
      {"xdotool", "windowmove", _name, "0", "0", "windowsize", _name, std::to_string(size.x), std::to_string(size.y)});
}

void DesktopWindow::Minimize() const { RunProgram({"xdotool", "windowunmap", "--sync", _name}); }

void DesktopWindow::Restore() const { RunProgram({"xdotool", "windowmap", "--sync", _name}); }

/// xdotool can only destroy a window, which leaves its program no say.
void DesktopWindow::Close() const {
  // With an empty event mask the server delivers the message to the client that created the
  // window, which can then close in its own way.
  const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                           .format = 32,
                                           .window = _id,
                                           .type = Atom("WM_PROTOCOLS"),
                                           .data = {.data32 = {Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}}};
  xcb_send_event(_connection, false, _id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  // xcb buffers requests; without this the message could stay unsent, as no reply is awaited here.
  xcb_flush(_connection);
}

void DesktopWindow::PressButton(IVec2 point, const std::string& button) const {
  RunProgram(
      {"xdotool", "mousemove", "--window", _name, std::to_string(point.x), std::to_string(point.y), "click", button});
}

uint32_t DesktopWindow::Atom(std::string_view name) const {
  const auto request = xcb_intern_atom(_connection, false, name.size(), name.data());
  return Owned(xcb_intern_atom_reply(_connection, request, nullptr))->atom;
}

}  // namespace Kavento
