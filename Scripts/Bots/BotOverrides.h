#pragma once

#include "Bots/IBotOverrides.h"

namespace Quorvel::Bots {

// The switches as plain values, read by the bots and the interaction states when they decide.
class BotOverrides : public IBotOverrides {
public:
    bool Freeze() const override { return freeze_; }
    void SetFreeze(bool value) override { freeze_ = value; }
    bool Override() const override { return override_; }
    void SetOverride(bool value) override { override_ = value; }

private:
    bool freeze_ = false;
    bool override_ = false;
};

}  // namespace Quorvel::Bots
