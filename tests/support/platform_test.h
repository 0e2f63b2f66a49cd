#pragma once

#include "engine/storage/json.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/overlay/ad_stage.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "platform/desktop/phone/desktop_device.h"
#include "platform/desktop/phone/desktop_java_bridge.h"
#include "platform/desktop/phone/desktop_session.h"
#include "platform/desktop/sdk_script.h"
#include "support/systems_test.h"

namespace Kavento {

/// A runtime with storage, network, audio and the desktop platform, which starts no programs and draws nothing.
class PlatformTest : public SystemsTest {
 public:
  PlatformTest();

  Injected<SdkScript> script;
  Injected<LocalSettings> localSettings;
  Injected<DesktopDevice> device;
  Injected<DesktopSession> session;
  Injected<DesktopJavaBridge> java;
  Injected<PromptQueue> prompts;
  Injected<AdStage> adStage;
  /// The programs that would have been started.
  std::vector<DesktopSession::Command> launched;

 protected:
  void InstallPlatform();
};

/// The lines of a journal in the bound state folder, such as "crashes.jsonl".
std::vector<Json> ReadJournal(std::string_view fileName);
/// What one service wrote to the analytics journal, and the names of those events. Events arrive one a frame.
std::vector<Json> ReadAnalytics(std::string_view service = "firebase");
std::vector<std::string> AnalyticsEventNames(std::string_view service = "firebase");

}  // namespace Kavento
