#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "support/program.h"

struct xcb_connection_t;

namespace Kavento {

/// An X server of the test's own, with no window manager. It becomes the DISPLAY of the programs that the test starts.
class VirtualDesktop {
 public:
  explicit VirtualDesktop(IVec2 size = {1280, 1024});

  /// All that shows on the desktop of DISPLAY.
  static Bitmap Screenshot();

 private:
  RunningProgram _server;
};

/// Another program's window on that desktop. Points are pixels from its top left.
class DesktopWindow {
 public:
  /// Nothing until a window of that title shows.
  static std::optional<uint32_t> Find(const std::string& title);
  /// The same for a top-level window whose title xdotool cannot read, such as a message box's, which is in UTF-8.
  static std::optional<uint32_t> FindTopLevel(const std::string& title);

  explicit DesktopWindow(uint32_t id);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  /// Empty while it is minimised, once it is gone, and while it reaches past the desktop.
  Bitmap Screenshot() const;
  /// Zero once it is gone.
  IVec2 Size() const;
  /// The size of the first icon that the window gives the window manager; zero while it gives none.
  IVec2 IconSize() const;

  void Click(IVec2 point) const;
  /// Presses the left button there, and lets it go so many seconds later.
  void Hold(IVec2 point, double seconds) const;
  /// One notch, away from the user.
  void TurnWheel(IVec2 point) const;
  /// One notch, towards the user.
  void TurnWheelBack(IVec2 point) const;
  void PressEscape() const;

  /// What a window manager would do.
  void Resize(IVec2 size) const;
  void Minimize() const;
  void Restore() const;
  void Close() const;

 private:
  void PressButton(IVec2 point, const std::string& button) const;
  uint32_t Atom(std::string_view name) const;

  uint32_t _id;
  std::string _name;
  xcb_connection_t* _connection;
};

}  // namespace Kavento
