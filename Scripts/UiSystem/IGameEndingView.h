#pragma once

#include <memory>
#include <string>

#include "mvrp/Command/ICommand.h"
#include "reactive/Event.h"

namespace Quorvel::UiSystem {

// One statistics row of the ending window: the number shown and its bar's fill (0..1).
struct StatisticsRow {
    long long Value = 0;
    float Fraction = 0.0f;
    friend bool operator==(const StatisticsRow&, const StatisticsRow&) = default;
};

// What the ending window shows of the match.
struct EndingStatistics {
    StatisticsRow NationsDestroyed;
    // In millions of people.
    StatisticsRow Casualties;
    StatisticsRow Megatons;
    std::string TimePlayed;
    int UnlockPercentage = 0;
    // The local superpower's name term and emblem (an icon key), and the number of opponents.
    std::string SuperpowerTerm;
    std::string SuperpowerIcon;
    int EnemyCount = 0;
};

// The hidden message on the ending window.
class IHiddenMessageView {
public:
    virtual ~IHiddenMessageView() = default;
    // Shows the message with `count` letters in clear and announces the one the count-th reveal
    // uncovered.
    virtual void ShowLetterUnlocked(int count) = 0;
    // Shows the message with `count` letters in clear, without an announcement.
    virtual void HideUnlockMessage(int count) = 0;
};

// The lost-or-won ending window as its presenters fill it.
class IGameEndingView {
public:
    virtual ~IGameEndingView() = default;
    virtual void ShowStatistics(const EndingStatistics& statistics) = 0;
    virtual void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    // Null when the window has no hidden message.
    virtual IHiddenMessageView* HiddenMessage() = 0;
    // Raised when the window has finished entering / leaving.
    virtual Quor::Reactive::Event<>& Entered() = 0;
    virtual Quor::Reactive::Event<>& Exited() = 0;
};

}  // namespace Quorvel::UiSystem
