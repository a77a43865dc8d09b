#pragma once

#include <string>

#include "PersistentData/SuperpowerPlayStats.h"

namespace Quorvel::Game::Migration {

// The progress an earlier release kept in the preferences store.
class ILegacyDataAccess {
public:
    virtual ~ILegacyDataAccess() = default;
    virtual bool WorldPeaceAchieved() const = 0;
    virtual int MaxOpponentsBeaten() const = 0;
    virtual bool MailSubmitted() const = 0;
    // False (with zero counts) when the superpower was never played.
    virtual bool TryGetStats(const std::string& superpowerName,
                             Quorvel::Game::PersistentData::SuperpowerPlayStats& stats) const = 0;
    virtual bool HasConquerAchievement(const std::string& superpowerName) const = 0;
};

}  // namespace Quorvel::Game::Migration
