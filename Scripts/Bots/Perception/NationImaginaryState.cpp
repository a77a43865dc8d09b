/*
 * Keeps one writable copy per nation so that bots can try out changes without touching the match.
 * The repository builds its map of copies at the first request, follows the nation storage's
 * additions and removals from then on, and hands out the same object for the same nation each
 * time. Every request refreshes that object from the real nation, so changes made to a copy last
 * until the next request for it, and a holder of the earlier pointer sees the reset too.
 */
#include "Bots/Perception/NationImaginaryState.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "reactive/Event.h"

namespace Quorvel::Bots::Perception {

using Rockets::WeaponType;

// Refresh runs inside the constructor, so a copy is filled before anyone can hold it. It reads the
// imagined nation and the country repository, so both must be non-null by then.
NationImaginaryState::NationImaginaryState(std::shared_ptr<Nations::INation> imagined,
                                           std::shared_ptr<Superpowers::ISuperpower> owner,
                                           std::shared_ptr<CountryImaginaryState::Repository> countries,
                                           int maxSiloCapacity)
    : imagined_(std::move(imagined)),
      superpower_(std::move(owner)),
      countryRepository_(std::move(countries)),
      maxSiloCapacity_(maxSiloCapacity) {
    Refresh();
}

NationImaginaryState& NationImaginaryState::Refresh() {
    const auto& realCountry = imagined_->Country();
    // Going through the country repository links the nation's copy to the copied country instead
    // of the real one. A nation without a country gets a null copy, and GraphId then answers 0.
    country_ = realCountry
                   ? std::static_pointer_cast<Countries::ICountry>(countryRepository_->Create(*realCountry))
                   : nullptr;
    // Only the ready rockets: those being built or dismantled are not there to use.
    silos_ = std::make_shared<Nations::NationSilos>();
    // The counts go into a new NationSilos on each refresh, so a silos pointer kept from before
    // the refresh no longer belongs to this copy.
    for (const WeaponType type : {WeaponType::Cruise, WeaponType::ICBM, WeaponType::IRBM}) {
        silos_->GetRockets(type).ModifyReadyCount(imagined_->Silos()->GetRockets(type).Ready());
    }
    owner_ = imagined_->Owner();
    // Uses the setter rather than a plain assignment so that the disposal subscription moves to
    // the new activity along with the pointer.
    SetActivity(imagined_->Activity());
    siloCapacity_ = imagined_->SiloCapacity();
    isCapital_ = imagined_->IsCapital();
    expandCommand_ = imagined_->ExpandCommand();
    attackCommand_ = imagined_->AttackCommand();
    buildCommand_ = imagined_->BuildCommand();
    quickDefendCommand_ = imagined_->QuickDefendCommand();
    manualDefendCommand_ = imagined_->ManualDefendCommand();
    deconstructCommand_ = imagined_->DeconstructCommand();
    return *this;
}

void NationImaginaryState::SetActivity(std::shared_ptr<GameActions::IGameAction> value) {
    // The old subscription goes first: otherwise the disposal of the former activity would later
    // clear the new one. A null value just leaves the copy idle, with nothing to follow.
    activityDisposing_.Dispose();
    activity_ = std::move(value);
    if (activity_) {
        activityDisposing_ = activity_->SubscribeDisposing([this](Quor::MVRP::Model::IModel&) {
            activityDisposing_.Dispose();
            activity_ = nullptr;
        });
    }
}

void NationImaginaryState::SetExpandCommand(std::shared_ptr<Expanding::IExpandCommand> value) {
    expandCommand_ = std::move(value);
}
void NationImaginaryState::SetAttackCommand(std::shared_ptr<Rockets::IAttackCommand> value) {
    attackCommand_ = std::move(value);
}
void NationImaginaryState::SetBuildCommand(std::shared_ptr<Constructions::IBuildCommand> value) {
    buildCommand_ = std::move(value);
}
void NationImaginaryState::SetQuickDefendCommand(
    std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> value) {
    quickDefendCommand_ = std::move(value);
}
void NationImaginaryState::SetManualDefendCommand(std::shared_ptr<Rockets::IManualDefendCommand> value) {
    manualDefendCommand_ = std::move(value);
}
void NationImaginaryState::SetDeconstructCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) {
    deconstructCommand_ = std::move(value);
}

int NationImaginaryState::GetMaxSiloCapacity() const {
    if (!superpower_) {
        return 0;
    }
    // The capital's extra place is added before the limit applies, so it cannot exceed the
    // maximum: with an owner capacity of 5 and a maximum of 5, a capital gets min(6, 5) = 5.
    return std::min(superpower_->SiloCapacity() + (isCapital_ ? 1 : 0), maxSiloCapacity_);
}

NationImaginaryState::Repository::Repository(std::shared_ptr<NationStorage> nations,
                                             std::shared_ptr<CountryImaginaryState::Repository> countries,
                                             std::shared_ptr<SuperpowerStorage> superpowers,
                                             std::shared_ptr<const Data::StaticData> staticData)
    : nationsStorage_(std::move(nations)),
      countryRepository_(std::move(countries)),
      superpowersStorage_(std::move(superpowers)),
      staticData_(std::move(staticData)) {}

NationImaginaryState::Repository::~Repository() = default;

// Finds the owner by a linear search for the first superpower whose id equals the nation's owner.
// Without a match, or without a superpower storage, the owner stays null and the copy's maximum
// silo capacity is 0.
std::shared_ptr<NationImaginaryState> NationImaginaryState::Repository::MakeCopy(
    const std::shared_ptr<Nations::INation>& nation) const {
    std::shared_ptr<Superpowers::ISuperpower> owner;
    if (superpowersStorage_) {
        for (const auto& superpower : superpowersStorage_->Entities()) {
            if (superpower && superpower->StaticData() &&
                superpower->StaticData()->SuperpowerId() == nation->Owner()) {
                owner = superpower;
                break;
            }
        }
    }
    return std::make_shared<NationImaginaryState>(nation, std::move(owner), countryRepository_,
                                                  staticData_ ? staticData_->MaxSiloCapacity() : 0);
}

void NationImaginaryState::Repository::EnsureMap() {
    if (made_) {
        return;
    }
    made_ = true;
    for (const auto& nation : nationsStorage_->Entities()) {
        if (nation) {
            // The key is the nation's address. The copy shares ownership of its nation, so that
            // address cannot be reused by another nation while the entry exists.
            nations_[nation.get()] = MakeCopy(nation);
        }
    }
    added_ = nationsStorage_->Added().Subscribe([this](const std::shared_ptr<Nations::INation>& nation) {
        nations_[nation.get()] = MakeCopy(nation);
    });
    // Erasing the entry makes later requests for that nation throw, but a copy still held
    // elsewhere stays alive.
    removed_ = nationsStorage_->Removed().Subscribe(
        [this](const std::shared_ptr<Nations::INation>& nation) { nations_.erase(nation.get()); });
}

// The returned reference points into the map. It survives the insertion of other nations, but not
// the removal of this one, so copy the shared_ptr to keep it longer.
const std::shared_ptr<NationImaginaryState>& NationImaginaryState::Repository::Create(
    const Nations::INation& real) {
    EnsureMap();
    const auto found = nations_.find(&real);
    if (found == nations_.end()) {
        throw std::out_of_range("No imagined nation for a nation outside the match");
    }
    found->second->Refresh();
    return found->second;
}

// Stops following the storage but keeps the map: copies already made can still be requested and
// refreshed.
void NationImaginaryState::Repository::Dispose() {
    added_.Dispose();
    removed_.Dispose();
}

}  // namespace Quorvel::Bots::Perception
