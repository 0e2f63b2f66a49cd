#pragma once

#include <string>

#include "platform/java_bridge.h"

namespace Kavento::Faceton {

/// What most calls into Android begin with. The bridge's errors reach the caller.
namespace AndroidNativeHelper {

JavaObject Window();
int AndroidSDKInt();
void RunOnAndroidUiThread(Action<> action);

}  // namespace AndroidNativeHelper

namespace DevVersion {

/// The app's version code.
std::string Version();

}  // namespace DevVersion
}  // namespace Kavento::Faceton
