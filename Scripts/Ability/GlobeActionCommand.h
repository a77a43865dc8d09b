#pragma once

#include "GameActions/IGlobeActionCommand.h"
#include "mvrp/Command/Command.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Ability {

// The base of the ability commands: a globe-action command whose executability others may
// refresh, and which ends its subscriptions on Dispose.
class GlobeActionCommand : public Quor::MVRP::Command::CommandOf<GameActions::GlobeActionPayload,
                                                                 GameActions::IGlobeActionCommand>,
                           public Quor::Reactive::IDisposable {
    using Base =
        Quor::MVRP::Command::CommandOf<GameActions::GlobeActionPayload, GameActions::IGlobeActionCommand>;

public:
    bool CanExecute() override { return IsAvailable(); }
    using Base::CanExecute;
    void NotifyCanExecuteChanged() override { Base::NotifyCanExecuteChanged(); }
};

}  // namespace Quorvel::Ability
