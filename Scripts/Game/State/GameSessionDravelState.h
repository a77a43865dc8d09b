#pragma once

#include <memory>

#include "Easings/Easing.h"
#include "Game/State/GameSessionAttackState.h"
#include "Globe/IDravelViewService.h"
#include "GlobeInput/IGlobeInputData.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/ISuperpower.h"
#include "Trajectories/ITrajectorizationStrategy.h"

namespace Quorvel::Game::State {

// Choosing the target of the local superpower's Dravel strike with the press-and-hold gesture:
// while the hold lasts, every rocket that would fly is previewed; a completed hold launches that
// plan unless it ends on an own nation.
class GameSessionDravelState final : public GameSessionAttackState {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    struct DravelServices {
        std::shared_ptr<StateServices::HoldInput> HoldInput;
        std::shared_ptr<StateServices::OptionInput> UIInput;
        std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> OffendersController;
        std::shared_ptr<SuperpowerStorage> SuperpowersStorage;
        std::shared_ptr<Trajectories::ITrajectorizationStrategy> TrajectorizationStrategy;
        // Optional.
        std::shared_ptr<Globe::IDravelViewService> DravelViewService;
    };

    // `base` carries the Dravel marker. The hold lasts " Input" "Dravel Confirm Time" (0 when it
    // does not parse); the distance stays "Attack Confirm Distance".
    GameSessionDravelState(AttackStateServices base, DravelServices services,
                           const Quor::DataManagement::IDataRepositoryReader& data);

    GameSessionStateType Type() const override { return GameSessionStateType::DravelPending; }

protected:
    void EnterImpl() override;
    void ExitImpl() override;

private:
    std::shared_ptr<Superpowers::ISuperpower> LocalSuperpower() const;
    void AttackStart(const GlobeInput::InputSignal& signal);
    void OnAttackPassed(const GlobeInput::InputSignal& signal);
    void OnAttackFailed();

    DravelServices s_;
    Rockets::Offenders::AttackCollection possibleAttacks_;
    Easings::Easing easing_ = Easings::Easing::CreateEmpty();
};

}  // namespace Quorvel::Game::State
