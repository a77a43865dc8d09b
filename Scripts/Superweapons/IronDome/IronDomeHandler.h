#pragma once

#include <memory>
#include <vector>

#include "GameActions/IGameAction.h"
#include "Rockets/Offenders/IOffender.h"
#include "Superweapons/IronDome/IIronDome.h"
#include "Superweapons/IronDome/IronDomeShootCommand.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Superweapons::IronDome {

// The step of `type` among a composite's children (the action itself when it has none). Not
// `WhenType`: a composite takes its running step's type, so that would give the composite.
std::shared_ptr<GameActions::IGameAction> StepOf(GameActions::IGameAction& action,
                                                 GameActions::GameActionType type);

// One per dome: keeps the enemy offenders inside its zone in the order they came, and while the
// zone's Spawn step runs picks a volley every shot cooldown, after the zones' own update.
class IronDomeHandler final : public Quor::QuorTime::Update::IUpdateable, public Quor::Reactive::IDisposable {
public:
    static constexpr int UPDATE_PRIORITY = 5;

    class Factory {
    public:
        Factory(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                std::shared_ptr<IronDomeShootCommand::Factory> shots, float shotCooldown)
            : loop_(std::move(loop)), shots_(std::move(shots)), shotCooldown_(shotCooldown) {}
        std::unique_ptr<IronDomeHandler> Create(const std::shared_ptr<IIronDome>& dome) const;

    private:
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
        std::shared_ptr<IronDomeShootCommand::Factory> shots_;
        float shotCooldown_;
    };

    IronDomeHandler(std::shared_ptr<IIronDome> dome,
                    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                    std::shared_ptr<IronDomeShoot> shoot, float shotCooldown);
    ~IronDomeHandler() override { Dispose(); }
    IronDomeHandler(const IronDomeHandler&) = delete;
    IronDomeHandler& operator=(const IronDomeHandler&) = delete;

    // Offenders of the dome's owner are never its targets.
    void OnOffenderEnter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    void OnOffenderLeave(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    const std::vector<std::shared_ptr<Rockets::Offenders::IOffender>>& OffendersInRange() const {
        return inRange_;
    }

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return UPDATE_PRIORITY; }
    void Dispose() override;

private:
    void Join();
    void Leave();

    std::shared_ptr<IIronDome> dome_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    float shotCooldown_;
    int owner_;
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> inRange_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    bool updating_ = false;
    bool disposed_ = false;
};

}  // namespace Quorvel::Superweapons::IronDome
