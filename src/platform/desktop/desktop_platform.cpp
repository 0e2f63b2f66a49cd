#include "platform/desktop/desktop_platform.h"

#include "engine/core/container.h"
#include "engine/storage/folders.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/overlay/ad_stage.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "platform/desktop/phone/desktop_device.h"
#include "platform/desktop/phone/desktop_java_bridge.h"
#include "platform/desktop/phone/desktop_session.h"
#include "platform/desktop/phone/desktop_share_sheet.h"
#include "platform/desktop/phone/notification_center.h"
#include "platform/desktop/sdk/local_attribution.h"
#include "platform/desktop/sdk/local_firebase.h"
#include "platform/desktop/sdk/local_google_ads.h"
#include "platform/desktop/sdk/local_max_sdk.h"
#include "platform/desktop/sdk/local_saved_games.h"

namespace Kavento {
namespace {

/// Creates a `Concrete` and binds it as itself and as each of the interfaces.
template <class Concrete, class... Interfaces>
Concrete& Provide(Container& services, auto&&... arguments) {
  const auto instance = std::make_shared<Concrete>(std::forward<decltype(arguments)>(arguments)...);
  // Only this binding receives the shared pointer. The interfaces are bound by reference to the
  // same object, so they count on it staying alive.
  services.BindInstance<Concrete>(instance);
  (services.BindInstance<Interfaces>(*instance), ...);
  return *instance;
}

void InstallPhone(Container& services, const Folders& folders, const DesktopOptions& options) {
  // Without a folder the session has no inbox for links, which is the case unless this copy was
  // told that it receives them.
  const std::optional<Path> inboxFolder = options.ReceivesLinks ? std::optional(folders.State) : std::nullopt;
  Provide<DesktopSession, Clipboard, AppLinks>(services, options.IsInteractive, options.LaunchLink, inboxFolder);
  Provide<DesktopDevice, DeviceInfo>(services, folders.State / "device_id");
  Provide<DesktopPermissions, Permissions>(services);
  Provide<PromptQueue, NativeDialogs>(services);
  Provide<DesktopShareSheet, ShareSheet>(services);
  Provide<NotificationCenter>(services, folders.State / "notifications.json");
  // The bridge has to exist before the Android classes can be defined on it, hence the use of what
  // Provide returns.
  DefineAndroidClasses(Provide<DesktopJavaBridge, JavaBridge>(services));
}

void InstallSdks(Container& services, const Folders& folders) {
  // Firebase analytics and Adjust share this one journal, so the events of both land in the same
  // file.
  const auto analytics = std::make_shared<Journal>(folders.State / "analytics.jsonl");
  Provide<LocalFirebaseApp, FirebaseApp>(services);
  Provide<LocalFirebaseAnalytics, FirebaseAnalytics>(services, analytics);
  Provide<LocalCrashlytics, Crashlytics>(services, folders.State / "crashes.jsonl");
  Provide<LocalRemoteConfig, FirebaseRemoteConfig>(services);
  Provide<LocalMessaging, FirebaseMessaging>(services);
  Provide<LocalAdjustSdk, AdjustSdk>(services, analytics);
  Provide<LocalFacebookSdk, FacebookSdk>(services);
  // The saved games go to the cloud folder, apart from the files under State.
  Provide<LocalSavedGames, SavedGames>(services, folders.Cloud);
  // Bound ahead of the two ad SDKs, which show their cards on this one stage.
  Provide<AdStage>(services);
  Provide<LocalMaxSdk, MaxSdk>(services);
  Provide<LocalGoogleAds, GoogleMobileAds>(services);
}

}  // namespace

void InstallDesktopPlatform(Container& services, const DesktopOptions& options) {
  const Folders& folders = Inject<Folders>();
  // A missing or malformed file yields the defaults instead of an exception, so the installation
  // goes on without it.
  const ServicesFile settings = ServicesFile::Load(folders.Config);
  Provide<ServiceSettings>(services, settings.Services);
  Provide<LocalSettings>(services, settings.Local);
  Provide<SdkScript>(services);
  InstallPhone(services, folders, options);
  InstallSdks(services, folders);
}

}  // namespace Kavento
