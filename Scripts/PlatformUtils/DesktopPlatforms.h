#pragma once

#include <string_view>

namespace Quorvel::PlatformUtils {

// Whether the running platform (as the engine names it) is a desktop one: every platform but
// the phones and tablets, Linux and macOS as much as Windows, so they get the desktop tutorial
// pages and the desktop controls of the options.
inline bool IsDesktopPlatform(std::string_view platform) {
    return platform != "Android" && platform != "IPhonePlayer";
}

}  // namespace Quorvel::PlatformUtils
