/*
 * Turns one use of the dome into three linked objects: an action of three timed steps, a zone
 * created with that action, and a dome standing on the zone. UseImpl builds them in that order
 * because each needs the one before it. Handlers are wired separately, when the storage reports a
 * dome to OnDomeAdded, and are dropped when it reports the removal. The map keeps the handlers
 * alive; the zone's callbacks refer to them only weakly.
 */
#include "Superweapons/IronDome/IronDomeController.h"

#include <utility>
#include <vector>

#include "GameActions/GameActionInitializationData.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Superweapons::IronDome {

using GameActions::GameActionType;
using Rockets::Offenders::IOffender;
using Headers = Quor::DataManagement::Generated::Tables::IronDome::Headers;
constexpr auto DOME = Quor::DataManagement::Generated::Tables::IRON_DOME;

IronDomeController::IronDomeController(Slots slots, const SuperweaponValues& values, World world)
    : TableSuperweaponController(Rockets::WeaponType::IronDome, std::move(slots), values),
      w_(std::move(world)),
      radius_(values.NotNegative(DOME, Headers::RADIUS)),
      duration_(values.NotNegative(DOME, Headers::DURATION)) {
    domeAdded_ = w_.Domes->Added().Subscribe([this](const std::shared_ptr<IIronDome>& d) { OnDomeAdded(d); });
    domeRemoved_ = w_.Domes->Removed().Subscribe([this](const std::shared_ptr<IIronDome>& d) {
        // By the dome's id: a disposed dome no longer holds its zone.
        if (d) {
            handlers_.erase(d->Id());
        }
    });
}

std::shared_ptr<GameActions::IGameAction> IronDomeController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    const int owner = superpower->StaticData()->SuperpowerId();
    // Unfold, fire, fold: with a duration of 20 the steps add up to 1.5 + 20 + 1.5 = 23 seconds.
    // Code that follows the dome finds its steps by type, so each type appears once.
    const std::vector<GameActions::GameActionInitializationData> steps{
        {owner, ANIMATION_TIME, GameActionType::Construct},
        {owner, duration_, GameActionType::Spawn},
        {owner, ANIMATION_TIME, GameActionType::Deconstruct}};
    auto action = w_.Actions->Create(steps);
    const auto aoe =
        w_.Areas->Create(owner, Rockets::AreaOfEffect::AreaOfEffectType::IronDome, target, radius_, action);
    w_.Factory->Create(SAM_NUMBER, aoe);
    return action;
}

void IronDomeController::OnDomeAdded(const std::shared_ptr<IIronDome>& dome) {
    const auto aoe = dome ? dome->AreaOfEffect() : nullptr;
    if (!aoe || !w_.Handlers) {
        return;
    }
    std::shared_ptr<IronDomeHandler> handler = w_.Handlers->Create(dome);
    // The zone's callbacks may outlast the map entry; once the handler is gone they find nothing
    // to lock and do nothing.
    std::weak_ptr<IronDomeHandler> weak = handler;
    Rockets::AreaOfEffect::AddZoneHandler(
        *w_.AreaHandlers, *aoe,
        [weak](const std::shared_ptr<IOffender>& o) {
            if (const auto h = weak.lock()) {
                h->OnOffenderEnter(o);
            }
        },
        [weak](const std::shared_ptr<IOffender>& o) {
            if (const auto h = weak.lock()) {
                h->OnOffenderLeave(o);
            }
        });
    handlers_[dome->Id()] = std::move(handler);
}

IronDomeHandler* IronDomeController::HandlerOf(int domeId) const {
    const auto found = handlers_.find(domeId);
    return found != handlers_.end() ? found->second.get() : nullptr;
}

// The subscriptions go first, so no storage event can refill the map after it is cleared.
// Repeating the call is harmless, which matters because the destructor makes it again after an
// explicit Dispose.
void IronDomeController::Dispose() {
    domeAdded_ = {};
    domeRemoved_ = {};
    handlers_.clear();
}

}  // namespace Quorvel::Superweapons::IronDome
