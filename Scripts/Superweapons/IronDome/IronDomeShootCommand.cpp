/*
 * Turns a dome's shot into a call to the defense service, always with the same interceptor row.
 * The factory looks the row up once and passes it to the commands it creates; each execution adds
 * the payload's target, origin and owner.
 */
#include "Superweapons/IronDome/IronDomeShootCommand.h"

#include <utility>

#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::IronDome {

IronDomeShootCommand::Factory::Factory(std::shared_ptr<Rockets::Defenders::IDefenseService> defense,
                                       std::shared_ptr<const Rockets::IDefendersRepository> rows)
    : defense_(std::move(defense)), rows_(std::move(rows)) {
    if (rows_ && rows_->IsDefender(Rockets::WeaponType::IronDome_CHILD)) {
        // Keeps the address of the repository's row, and rows_ holds on to the repository for as
        // long as the factory lives.
        row_ = &rows_->GetDefenderData(Rockets::WeaponType::IronDome_CHILD);
    } else {
        Utilities::Logging::QuorLog::Error(
            "The \"Defenders\" table has no IronDome_CHILD row: iron domes fire nothing");
    }
}

std::shared_ptr<IronDomeShootCommand> IronDomeShootCommand::Factory::Create() const {
    return std::make_shared<IronDomeShootCommand>(defense_, row_);
}

IronDomeShootCommand::IronDomeShootCommand(std::shared_ptr<Rockets::Defenders::IDefenseService> defense,
                                           const Rockets::DefenderData* row)
    : defense_(std::move(defense)), row_(row) {}

// ExecuteImpl uses the service unchecked, so it counts on this having held.
bool IronDomeShootCommand::CanExecute() {
    return Value.Target && row_ != nullptr && defense_;
}

void IronDomeShootCommand::ExecuteImpl() {
    Rockets::Defenders::DefenseInfo info;
    info.Defender = row_;
    info.Target = Value.Target;
    defense_->Defend(Value.SuperpowerId, Value.Origin, info);
}

}  // namespace Quorvel::Superweapons::IronDome
