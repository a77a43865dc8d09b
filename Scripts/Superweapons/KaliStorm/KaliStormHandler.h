#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "GameActions/GameActionFactory.h"
#include "GameActions/GameActionState.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IOffender.h"
#include "Superweapons/KaliStorm/IKaliStorm.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Superweapons::KaliStorm {

// What ends each fall, by the id of its action. The controller holds them, so a fall still
// under way when its storm closes ends all the same.
using Falls = Quor::Reactive::KeyedSubscriptions<int>;

// One per open storm: every offender that enters it, of any owner, stops following its path
// and falls straight to the ground beneath it.
class KaliStormHandler final : public Quor::Reactive::IDisposable {
public:
    static constexpr float OFFENDER_FALL_TIME = 2.0f;

    struct InitData {
        std::shared_ptr<IKaliStorm> KaliStorm;
        std::vector<GameActions::GameActionState> ExitStates;
        // Rebuilt from a saved match: every offender inside it then is falling already.
        bool Restored = false;
    };
    struct Services {
        std::shared_ptr<Countries::DamageSystem::IDamageDealer> Damage;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Globe::IGlobeInfo> Globe;
        // Takes over the offender's fall and the flight it ends.
        std::function<void(const std::shared_ptr<Rockets::Offenders::IOffender>&,
                           const std::shared_ptr<GameActions::IGameAction>&)>
            Fallen;
    };

    KaliStormHandler(InitData data, Services services);
    ~KaliStormHandler() override { Dispose(); }

    void OnOffenderEnter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    // Disposes the storm; falls already under way go on.
    void Dispose() override;

    // Ends `fall` with its flight: the crash state when the fall completes (after `landed`),
    // an interruption when it is cancelled; `ended` runs once either is over.
    static void Link(Falls& falls, const std::vector<GameActions::GameActionState>& exitStates,
                     const std::shared_ptr<GameActions::IGameAction>& fall,
                     const std::shared_ptr<GameActions::IGameAction>& flight,
                     GameActions::GameActionState crash, std::function<void()> landed = nullptr,
                     std::function<void()> ended = nullptr);

private:
    InitData data_;
    Services s_;
    float globeRadius_;
};

}  // namespace Quorvel::Superweapons::KaliStorm
