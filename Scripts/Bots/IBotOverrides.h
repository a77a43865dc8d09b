#pragma once

namespace Quorvel::Bots {

// Switches over every computer opponent of a match; both false when a match starts.
class IBotOverrides {
public:
    virtual ~IBotOverrides() = default;
    // While true no bot perceives or acts.
    virtual bool Freeze() const = 0;
    virtual void SetFreeze(bool value) = 0;
    // While true the player may select and command idle nations of every superpower.
    virtual bool Override() const = 0;
    virtual void SetOverride(bool value) = 0;
};

}  // namespace Quorvel::Bots
