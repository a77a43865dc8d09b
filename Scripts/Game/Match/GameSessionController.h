#pragma once

#include <deque>
#include <map>
#include <memory>

#include "Game/Match/IGameSession.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/State/GameSessionStateRepository.h"
#include "Game/State/WeaponTypeToSessionStateMapping.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/ReactiveProperty.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::Session {

// Starts once the match model exists: then it mirrors the selection into the countries'
// selection flags and enters Idle. A transition asked for while another one runs (from a
// state's Enter or Exit) is queued and made when the running one has finished.
class GameSessionController final : public IGameSessionController, public Quor::Reactive::IDisposable {
public:
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<IGameSession>;

    GameSessionController(std::shared_ptr<SessionStorage> sessions,
                          std::shared_ptr<State::GameSessionStateRepository> states,
                          std::shared_ptr<State::WeaponTypeToSessionStateMapping> mapping);
    ~GameSessionController() override;

    void AddLocalPlayer(std::shared_ptr<IPlayer> player) override;
    void AddRemotePlayer(std::shared_ptr<IPlayer> player) override;
    void TransitionToState(State::GameSessionStateType target) override;
    void TransitionToSuperweaponState(Rockets::WeaponType weapon) override;
    const std::shared_ptr<State::IGameSessionState>& CurrentState() const override {
        return currentState_.Value();
    }
    Quor::Reactive::IObservable<std::shared_ptr<State::IGameSessionState>>& ObserveCurrentState() override {
        return currentState_;
    }

    void Dispose() override;

private:
    void Start(const std::shared_ptr<IGameSession>& session);
    void Transition(State::GameSessionStateType target);
    void DropCurrentState();
    void OnSelected(const std::shared_ptr<Nations::INation>& nation);
    void OnDeselected(const Nations::INation& nation);
    void OnSelectionCleared();

    std::shared_ptr<SessionStorage> sessions_;
    std::shared_ptr<State::GameSessionStateRepository> states_;
    std::shared_ptr<State::WeaponTypeToSessionStateMapping> mapping_;
    std::shared_ptr<IGameSession> session_;
    Quor::Reactive::ReactiveProperty<std::shared_ptr<State::IGameSessionState>> currentState_;
    Quor::Reactive::Subscription currentRequests_;
    // By country graph id, with the watch of each one's disposal.
    std::map<int, std::shared_ptr<Nations::INation>> selected_;
    Quor::Reactive::KeyedSubscriptions<int> disposalWatches_;
    bool transitioning_ = false;
    std::deque<State::GameSessionStateType> queued_;
    Quor::Reactive::Subscription waitingForSession_;
    Quor::Reactive::CompositeDisposable selection_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Game::Session
