#pragma once

#include <memory>

#include "ads/AdsCallbacks.h"
#include "analytics/AnalyticsEventID.h"
#include "di/IFactory.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::Ads {

// Makes the commands of ad buttons; also the factory from callbacks to a command.
class IAdsCommandFactory : public Quor::DI::IFactory<Quor::MVRP::Command::ICommand, AdsCallbacks> {
public:
    // A command that reports `eventID` each time it executes, before the ad runs.
    virtual std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Analytics::AnalyticsEventID eventID,
                                                                  AdsCallbacks callbacks) = 0;
    using Quor::DI::IFactory<Quor::MVRP::Command::ICommand, AdsCallbacks>::Create;
};

}  // namespace Quorvel::Ads
