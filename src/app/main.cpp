/*
 * Turns the command line into a running game. `main` parses it, and `Play` claims the data folder,
 * fills the process container in three steps (window, systems, platform), starts the game and runs
 * it. The steps inject what earlier ones bound, so their order matters. When another copy holds
 * the data folder, the link is handed to that copy instead. Errors travel as exceptions up to
 * `main`, which prints them and returns the failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/input/event_pump.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/net/reachability.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_system.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/phone/link_inbox.h"
#include "platform/service_settings.h"

namespace Kavento::Faceton {
namespace {

/// The icon is decoded beside the start, which it would otherwise hold up by a decode, and the window takes it a few
/// frames later.
void SetIconSoon(const std::shared_ptr<Renderer>& renderer) {
  // The path is looked up here, before the work is queued. The worker holds the renderer only
  // weakly, so a decode still under way does not keep the window alive after the game has ended.
  Workers::Enqueue([file = Inject<Folders>().Assets / "Sprites/logo.png", window = std::weak_ptr(renderer)] {
    Log::Catching([&] {
      const std::optional<Bitmap> icon = DecodeImage(Files::Read(file));
      if (!icon) return;
      // The window is touched only in the posted function, which checks again there that the
      // renderer still exists. Halving twice brings a logo 1024 pixels wide down to 256.
      MainThread::Post([icon = icon->Halved().Halved(), window] {
        if (const auto renderer = window.lock()) renderer->GetWindow().SetIcon(icon);
      });
    });
  });
}

void InstallWindow(Container& services, const CommandLine& line) {
  const auto renderer = std::make_shared<Renderer>(
      WindowOptions{.Title = std::string(Application::kProductName), .Size = line.WindowSize});
  services.BindInstance<Renderer>(renderer);
  SetIconSoon(renderer);
  InstallUI(services);
  services.BindInstance<EventPump>(std::make_shared<EventPump>(Inject<Input>()));
}

void InstallSystems(Container& services, const CommandLine& line) {
  const Folders& folders = Inject<Folders>();
  services.BindInstance<KeyValueStore>(
      std::make_shared<KeyValueStore>(folders.Config, folders.Data / Folders::kBatchRecord));
  Runtime::Current().On(FramePhase::End).Subscribe(&Runtime::Current(), [] {
    Inject<KeyValueStore>().EndFrame(Inject<Application>().IsLoading);
  });
  services.Bind<Reachability>();
  const auto http = std::make_shared<HttpClient>();
  // An empty string means that no file was given. A relative path is resolved against the current
  // folder now, so a later change of that folder cannot redirect it.
  if (!line.TrustedAuthorities.empty()) http->TrustedAuthorities = std::filesystem::absolute(line.TrustedAuthorities);
  services.BindInstance<HttpClient>(http);
  services.Bind<AudioOutput>();
}

// Compares only the text right after the scheme, so any scheme, port and path will match; no name
// is resolved.
bool IsOnThisMachine(std::string_view url) {
  return url.find("://localhost") != std::string_view::npos || url.find("://127.") != std::string_view::npos;
}

void InstallPlatform(Container& services, const CommandLine& line) {
  InstallDesktopPlatform(services, {.LaunchLink = line.LaunchLink, .IsInteractive = true, .ReceivesLinks = true});
  // A reference into the bound settings, so the assignment below changes the list for everyone who
  // injects them, and the check after it sees the list that is in force.
  std::vector<std::string>& servers = Inject<ServiceSettings>().ContentServers;
  if (!line.Servers.empty()) servers = line.Servers;
  // A server on this machine answers without any network, so a single one in the list is enough to
  // report a local connection.
  if (std::ranges::any_of(servers, IsOnThisMachine)) {
    Inject<Reachability>().Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
}

// Covers only a folder that fails with a file error. A folder that another copy holds does not
// throw: the lock comes back with `IsHeld` false, and `Play` turns to `HandOverLink`.
InstanceLock LockDataFolder(const Path& folder) try { return InstanceLock(folder); } catch (const FileError& error) {
  throw std::runtime_error(fmt::format("{} cannot start, because it cannot save your progress in its data folder. {}.",
                                       Application::kProductName, error.what()));
}

/// As a phone would, the game that runs on these folders handles the link; without one to hand over, or a game that
/// takes it, a second copy only says why it does not start.
void HandOverLink(const CommandLine& line, const Folders& folders) {
  // Has no full stop yet, because the refusal below continues the sentence. Returning normally
  // means that the link was handed over; every other outcome throws, so `main` reports it.
  const std::string running = fmt::format("The game is already running on {}", folders.Data.string());
  if (line.LaunchLink.empty()) throw std::runtime_error(running + ".");
  if (const std::string refusal = LinkInbox::Refusal(line.LaunchLink); !refusal.empty()) {
    throw std::runtime_error(fmt::format("{}, and cannot be handed this link: {}.", running, refusal));
  }
  if (!LinkInbox::Send(folders.State, line.LaunchLink)) throw std::runtime_error(running + ".");
}

/// `isStarted` turns true once the game runs.
void Play(const CommandLine& line, bool& isStarted) {
  Folders folders("faceton");
  if (!line.CloudFolder.empty()) folders.Cloud = std::filesystem::absolute(line.CloudFolder);
  // Declared before the runtime, and so destroyed after it: the services are gone before another
  // copy can claim the folder.
  const InstanceLock lock = LockDataFolder(folders.Data);
  if (!lock.IsHeld()) return HandOverLink(line, folders);

  Application::QuitOnSignals();
  Runtime runtime;
  runtime.Services().BindInstance(folders);
  InstallWindow(runtime.Services(), line);
  InstallSystems(runtime.Services(), line);
  InstallPlatform(runtime.Services(), line);
  StartGame(runtime);
  // From here on `main` only prints an error. Before this point it shows a message box as well.
  isStarted = true;
  runtime.Run();
}

}  // namespace
}  // namespace Kavento::Faceton

int main(int argc, char** argv) {
  using namespace Kavento;
  using namespace Kavento::Faceton;
  const auto parsed = ParseCommandLine(argc, argv);
  // Once this has returned for an exit code, the variant can only hold a `CommandLine`, so the
  // `std::get` below cannot throw.
  if (const int* const exitCode = std::get_if<int>(&parsed)) return *exitCode;
  bool isStarted = false;
  try {
    Play(std::get<CommandLine>(parsed), isStarted);
  } catch (const std::exception& error) {
    fmt::print(stderr, "faceton: {}\n", error.what());
    // Whoever started it from a menu has no terminal to read.
    if (!isStarted) ShowMessageBox(fmt::format("{} cannot start", Application::kProductName), error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
