#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Display.h"

namespace Quorvel::Options {

// The resolutions the options window offers, over the platform's display. Two resolutions are
// the same here when their widths and heights are (the refresh rate is ignored). Stateless.
class ResolutionManager {
public:
    explicit ResolutionManager(std::shared_ptr<Engine::IDisplay> display) : display_(std::move(display)) {}

    // The display's modes in its order, each run of neighbours of one size reduced to its first.
    std::vector<Engine::Resolution> GetPossibleResolutions() const;
    // In full screen the display's mode; in a window the size drawn at, with the mode's refresh rate.
    Engine::Resolution GetCurrentResolution() const;
    // The entry `distance` steps from `resolution` in the list, clamped to its ends; the last entry
    // (logged) when the list has no such size, and `resolution` itself when the list is empty.
    Engine::Resolution GetResolutionInDistance(const Engine::Resolution& resolution, int distance) const;
    bool IsResolutionCurrent(const Engine::Resolution& resolution) const;
    // Asks for that size, keeping the current full-screen state.
    void SetResolution(const Engine::Resolution& resolution);

    static bool ResolutionEquals(const Engine::Resolution& a, const Engine::Resolution& b) {
        return a.Width == b.Width && a.Height == b.Height;
    }

private:
    std::shared_ptr<Engine::IDisplay> display_;
};

}  // namespace Quorvel::Options
