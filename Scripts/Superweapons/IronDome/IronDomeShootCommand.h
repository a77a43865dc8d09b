#pragma once

#include <memory>

#include "Rockets/DefenderData.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/IRocketsRepository.h"
#include "Superweapons/IronDome/IIronDome.h"
#include "mvrp/Command/Command.h"

namespace Quorvel::Superweapons::IronDome {

// One dome shot: an ordinary interception of the payload's target with the dome's own
// interceptor row ("IronDome_CHILD"), launched from the muzzle.
class IronDomeShootCommand final
    : public Quor::MVRP::Command::CommandOf<IronDomeShootPayload, IronDomeShoot> {
public:
    // Makes the one command every dome of the match shares.
    class Factory {
    public:
        Factory(std::shared_ptr<Rockets::Defenders::IDefenseService> defense,
                std::shared_ptr<const Rockets::IDefendersRepository> rows);
        std::shared_ptr<IronDomeShootCommand> Create() const;

    private:
        std::shared_ptr<Rockets::Defenders::IDefenseService> defense_;
        const Rockets::DefenderData* row_ = nullptr;
        std::shared_ptr<const Rockets::IDefendersRepository> rows_;
    };

    IronDomeShootCommand(std::shared_ptr<Rockets::Defenders::IDefenseService> defense,
                         const Rockets::DefenderData* row);

    using CommandOf::CanExecute;
    // A target, an interceptor row and a service to fire it.
    bool CanExecute() override;

protected:
    void ExecuteImpl() override;

private:
    std::shared_ptr<Rockets::Defenders::IDefenseService> defense_;
    const Rockets::DefenderData* row_;
};

}  // namespace Quorvel::Superweapons::IronDome
