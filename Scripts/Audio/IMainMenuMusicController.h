#pragma once

namespace Quorvel::Audio {

// The menu's music, told when a match has finished (it starts the ending music).
class IMainMenuMusicController {
public:
    virtual ~IMainMenuMusicController() = default;
    virtual void OnGameplayFinished() = 0;
};

}  // namespace Quorvel::Audio
