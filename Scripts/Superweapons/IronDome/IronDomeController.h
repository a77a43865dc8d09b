/*
 * Declares the weapon controller that keeps the handlers of the standing domes, keyed by dome id.
 * Radius and duration are read from the values table once, at construction, and shape each later
 * use. The two storage subscriptions call back into this object, so they must not outlive it; the
 * destructor sees to that through Dispose.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "GameActions/GameActionFactory.h"
#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/AreaOfEffect/ZoneHandlers.h"
#include "Superweapons/IronDome/IronDomeHandler.h"
#include "Superweapons/TableSuperweaponController.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::IronDome {

// The iron dome: stood on the aim point, it unfolds for 1.5 s, fires volleys at the enemy
// offenders inside its "Radius" degrees for "Duration" seconds and folds for 1.5 s.
class IronDomeController final : public TableSuperweaponController, public Quor::Reactive::IDisposable {
public:
    // Launchers per dome, and so the most shots one volley can hold.
    static constexpr int SAM_NUMBER = 5;
    static constexpr float ANIMATION_TIME = 1.5f;

    using DomeStorage = Quor::MVRP::Storage::IEntitiesStorage<IIronDome>;
    using DomeFactory =
        Quor::MVRP::Model::IModelFactory<IIronDome, int,
                                         std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect>>;
    using AreaFactory = Rockets::AreaOfEffect::ZoneFactory;
    using AreaHandlerFactory = Rockets::AreaOfEffect::ZoneHandlerFactory;

    // Domes, Factory, Actions and Areas are used without a null check, so they must be given.
    // Handlers may be null: domes are then still created, but OnDomeAdded attaches no handler to
    // them. AreaHandlers is needed whenever Handlers is given.
    struct World {
        std::shared_ptr<DomeStorage> Domes;
        std::shared_ptr<DomeFactory> Factory;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<AreaFactory> Areas;
        std::shared_ptr<AreaHandlerFactory> AreaHandlers;
        std::shared_ptr<IronDomeHandler::Factory> Handlers;
    };

    IronDomeController(Slots slots, const SuperweaponValues& values, World world);
    ~IronDomeController() override { Dispose(); }

    // Converts degrees to the radians the range circle is drawn in: a radius of 10 gives about
    // 0.1745.
    float EffectRange() const override { return radius_ * 0.017453292f; }
    void Dispose() override;

    float Radius() const { return radius_; }
    float Duration() const { return duration_; }
    // The handler of the dome of id `domeId`; null when none.
    IronDomeHandler* HandlerOf(int domeId) const;

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    void OnDomeAdded(const std::shared_ptr<IIronDome>& dome);

    World w_;
    // In degrees, the unit the zone is created with.
    float radius_;
    float duration_;
    // By the dome's id.
    std::unordered_map<int, std::shared_ptr<IronDomeHandler>> handlers_;
    Quor::Reactive::Subscription domeAdded_;
    Quor::Reactive::Subscription domeRemoved_;
};

}  // namespace Quorvel::Superweapons::IronDome
