/*
 * Turns the display's mode list into the sizes a player can step through, and reads or requests
 * the size in use. Searching, stepping and comparing all go through ResolutionEquals, so two modes
 * that differ only in refresh rate count as one choice. The display is asked afresh on each call.
 */
#include "Options/ResolutionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "logging/QuorLog.h"

namespace Quorvel::Options {

using Engine::Resolution;

std::vector<Resolution> ResolutionManager::GetPossibleResolutions() const {
    std::vector<Resolution> distinct;
    for (const auto& mode : display_->Resolutions()) {
        if (distinct.empty() || !ResolutionEquals(distinct.back(), mode)) {
            distinct.push_back(mode);
        }
    }
    return distinct;
}

Resolution ResolutionManager::GetCurrentResolution() const {
    const Resolution mode = display_->CurrentResolution();
    if (display_->FullScreen()) {
        return mode;
    }
    return {display_->RenderingWidth(), display_->RenderingHeight(), mode.RefreshRate};
}

Resolution ResolutionManager::GetResolutionInDistance(const Resolution& resolution, int distance) const {
    const auto list = GetPossibleResolutions();
    if (list.empty()) {
        return resolution;
    }
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Resolution& r) { return ResolutionEquals(r, resolution); });
    if (found == list.end()) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("couldnt find resoluton: {}:{}", resolution.Width, resolution.Height));
        return list.back();
    }
    // The sum is signed so that a negative distance can pass below 0 before the clamp: in a list
    // of 5, index 1 with distance -3 gives -2 and ends at 0. The early return for an empty list
    // keeps the upper bound from being -1.
    const long index = std::clamp(static_cast<long>(found - list.begin()) + distance, 0L,
                                  static_cast<long>(list.size()) - 1);
    return list[static_cast<std::size_t>(index)];
}

bool ResolutionManager::IsResolutionCurrent(const Resolution& resolution) const {
    return ResolutionEquals(resolution, GetCurrentResolution());
}

void ResolutionManager::SetResolution(const Resolution& resolution) {
    display_->SetResolution(resolution.Width, resolution.Height, display_->FullScreen());
}

}  // namespace Quorvel::Options
