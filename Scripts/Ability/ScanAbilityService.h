#pragma once

#include <cstdint>
#include <memory>

#include "Game/Match/IGameSession.h"
#include "engine/Frame/Routine.h"
#include "mvrp/Storage/IStorage.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Ability {

// Shows the scan of the local superpower: the match's IsScanning flag is up for the scan
// time, in the engine's own seconds (the game's time scale does not stretch it); a scan
// while one runs starts the time again. While gameplay is paused the scan does not end.
class ScanAbilityService {
public:
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>;

    ScanAbilityService(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
                       const std::shared_ptr<SessionStorage>& session, int localSuperpowerId, float scanTime);
    ~ScanAbilityService();

    // Scans for the local superpower; any other id is ignored.
    void Execute(int superpowerId);

private:
    Engine::Routine ScanRoutine();

    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
    std::shared_ptr<SessionStorage> session_;
    int localSuperpowerId_;
    Engine::WaitForSeconds scanDuration_;
    std::int64_t routineId_ = -1;
};

}  // namespace Quorvel::Ability
