/*
 * Aims and launches attacks by the selected nations, and sends interceptors at a tapped rocket.
 * EnterImpl copies the selection into selectedNations_, finds the owner's superpower, draws ranges
 * and watches each nation for disposal. A hold then goes through AttackStart, which previews paths
 * and sets hasValidTarget_, and OnAttackPassed, which tests the end point again and runs the
 * attack commands. Taps go through OnTapPassed, which handles rockets and leaves the rest to the
 * base class. ExitImpl must follow, since the next visit appends to selectedNations_.
 */
#include "Game/State/GameSessionSingleAttackState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::State {

using GlobeInput::InputSignal;

GameSessionSingleAttackState::GameSessionSingleAttackState(
    AttackStateServices services, const Quor::DataManagement::IDataRepositoryReader& data,
    SingleAttackServices attack)
    : GameSessionAttackState(std::move(services), data), attack_(std::move(attack)) {}

void GameSessionSingleAttackState::EnterImpl() {
    attack_.AttackInput->ExpectInput(
        GlobeInput::AttackInputData(
            GlobeInput::ExpectedPositionConstraint::Globe, AttackConfirmTime(), AttackConfirmDistance(),
            [this](const InputSignal& signal) { AttackStart(signal); }, [this] { HideVisuals(); },
            [this](const Engine::GameObject& object) { return IsValidAttackTarget(&object); }),
        [this](const InputSignal& signal) { OnAttackPassed(signal); }, [this] { OnAttackFailed(); });

    superpower_ = nullptr;
    auto match = Match();
    // Without a match this refers to selectedNations_, which ExitImpl leaves empty, so the visit
    // has no nations.
    const auto& selection = match ? match->SelectedNations().Items() : selectedNations_;
    if (!selection.empty() && selection.front()) {
        // The first nation's owner stands for the whole selection: the superpower found here sets
        // the rocket levels used for every nation's range.
        const int owner = selection.front()->Owner();
        for (const auto& power : attack_.SuperpowersStorage->Entities()) {
            if (power && power->StaticData() && power->StaticData()->SuperpowerId() == owner) {
                superpower_ = power;
                break;
            }
        }
    }
    // The loop needs a copy, because selection can be selectedNations_ itself, and pushing into a
    // vector while going over it would invalidate the iterators.
    for (const auto& nation : std::vector<std::shared_ptr<Nations::INation>>(selection)) {
        if (!nation) {
            continue;
        }
        selectedNations_.push_back(nation);
        const auto country = nation->Country();
        if (attack_.RangeDrawer) {
            attack_.RangeDrawer->DrawRanges(country ? country->Position() : glm::vec3(0.0f),
                                            nation->Silos()->Available(), superpower_);
        }
        if (attack_.DefendMarker) {
            attack_.DefendMarker->Enable(nation);
        }
        // Keyed by the nation's address, so that OnNationDisposed can end the watches of that one
        // nation and leave the others running.
        nationWatches_.At(nation.get())
            .Add(nation->SubscribeDisposing([this](Quor::MVRP::Model::IModel& model) {
                if (auto* disposed = dynamic_cast<Nations::INation*>(&model)) {
                    OnNationDisposed(*disposed);
                }
            }));
    }
    hasValidTarget_ = false;
}

void GameSessionSingleAttackState::ExitImpl() {
    attack_.AttackInput->DropExpectation();
    if (attack_.RangeDrawer) {
        attack_.RangeDrawer->HideRanges();
    }
    if (attack_.DefendMarker) {
        attack_.DefendMarker->DisableAll();
    }
    // The keys are raw pointers, so the watches go before the shared pointers below that keep
    // those nations alive.
    nationWatches_.Clear();
    selectedNations_.clear();
    if (attack_.RadialMenu) {
        attack_.RadialMenu->HideRings();
    }
}

// Builds one envelope from the smallest minimum and largest maximum over the ready offender types,
// so a gap between two types counts as in range. With types covering 0.05 to 0.2 and 0.4 to 0.6, a
// point 54 degrees away is at 54 / 180 = 0.3 and passes, though neither type covers it; the attack
// command's CanExecute still has its say before a launch.
bool GameSessionSingleAttackState::IsPointInRange(const Nations::INation& origin,
                                                  const glm::vec3& point) const {
    const auto country = origin.Country();
    if (!country) {
        return false;
    }
    // In globe ranges (central angle / 180 degrees), as the attack command chooses its rocket.
    const float range = Services().Globe->GetAngleBetweenPoints(country->Position(), point) / 180.0f;
    // The bounds start inverted. If no ready type is an offender they stay so, and the final
    // comparison is false for every point.
    float minimum = std::numeric_limits<float>::max();
    float maximum = -std::numeric_limits<float>::max();
    for (const auto type : origin.Silos()->Available()) {
        // Available rockets can include types that are not offenders; these must not widen the
        // attack range.
        if (!attack_.OffendersRepository->IsOffender(type)) {
            continue;
        }
        const auto& data = attack_.OffendersRepository->GetOffenderData(type);
        // Without a known superpower the range is that of level index 0.
        const int level =
            superpower_ ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*superpower_, type) : 0;
        minimum = std::min(minimum, data.MinGlobeRange());
        maximum = std::max(maximum, data.MaxGlobeRangeAt(level));
    }
    return minimum <= range && range <= maximum;
}

void GameSessionSingleAttackState::AttackStart(const InputSignal& signal) {
    // Worked out afresh for each hold, so a result from an earlier point cannot let this one
    // through.
    hasValidTarget_ = false;
    const auto& renderer = Services().TrajectoryRendererCollection;
    if (renderer) {
        renderer->HideTrajectories();
    }
    for (const auto& nation : selectedNations_) {
        if (!IsPointInRange(*nation, signal.Position)) {
            continue;
        }
        hasValidTarget_ = true;
        if (renderer && attack_.TrajectorizationStrategy) {
            // Country is not null here, because IsPointInRange returns false for a nation without
            // one.
            attack_.TrajectorizationStrategy->GetTrajectory(nation->Country()->Position(), signal.Position,
                                                            easing_);
            renderer->ShowTrajectory(easing_);
        }
    }
    if (hasValidTarget_) {
        if (AttackIndicator()) {
            AttackIndicator()->Show(signal.Position, AttackConfirmTime());
        }
    } else {
        // Nobody reaches the point: the normal visuals go, and the separate out-of-range indicator
        // shows at the same place for the length of a hold.
        HideVisuals();
        if (attack_.OutOfRangeIndicator) {
            attack_.OutOfRangeIndicator->Show(signal.Position, AttackConfirmTime());
        }
    }
}

void GameSessionSingleAttackState::OnAttackPassed(const InputSignal& signal) {
    bool attacked = false;
    // Two separate checks: the hold must have begun within reach of some nation, and the object
    // under its end must be a valid target. Range is then tested again for each nation, since the
    // end position may differ from the start.
    if (hasValidTarget_ && IsValidAttackTarget(signal.Object.get())) {
        // A launch may end a nation; the nations asked are those that entered.
        const auto nations = selectedNations_;
        for (const auto& nation : nations) {
            if (!IsPointInRange(*nation, signal.Position)) {
                continue;
            }
            if (auto command = nation->AttackCommand(); command && command->CanExecute(signal.Position)) {
                command->Execute(signal.Position);
            }
            attacked = true;
        }
    }
    if (attacked) {
        HideVisuals();
        NotifyTransitionRequested(GameSessionStateType::Idle);
    } else {
        // No nation was in range or the target was refused: the state stays, and the preview is
        // redone for the final position instead of going to Idle.
        AttackStart(signal);
    }
}

void GameSessionSingleAttackState::OnAttackFailed() {
    HideVisuals();
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

void GameSessionSingleAttackState::OnTapPassed(const InputSignal& signal) {
    const Rockets::View::IRocketView* rocket = nullptr;
    if (!TryGetRocket(signal.Object.get(), rocket)) {
        GameSessionAttackState::OnTapPassed(signal);
        return;
    }
    const int modelId = rocket->ModelId();
    // A nation that ends while the commands run is erased from selectedNations_ by
    // OnNationDisposed, so the loop goes over a copy, which also keeps each nation alive.
    const auto nations = selectedNations_;
    for (const auto& nation : nations) {
        DefendAgainst(*nation, modelId);
    }
    NotifyTransitionRequested(GameSessionStateType::Idle);
    HideVisuals();
}

void GameSessionSingleAttackState::DefendAgainst(Nations::INation& nation, int rocketModelId) const {
    const auto& offenders = attack_.OffendersStorage->Entities();
    const auto found = std::find_if(
        offenders.begin(), offenders.end(),
        [rocketModelId](const auto& offender) { return offender && offender->Id() == rocketModelId; });
    // The tapped view's model id may match no stored offender. That is logged and this nation does
    // nothing, but OnTapPassed still goes on to Idle.
    if (found == offenders.end()) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("Rocket model with id {} doesn't exist", rocketModelId));
        return;
    }
    // Each nation decides for itself: one that has no command or cannot execute it is skipped
    // without holding back the others.
    if (auto command = nation.ManualDefendCommand(); command && command->CanExecute(*found)) {
        command->Execute(*found);
    }
}

// Compares addresses, since the callback gets a reference and not the shared pointer. With two
// nations selected, losing one keeps the aiming going with the other; losing the last requests
// Idle.
void GameSessionSingleAttackState::OnNationDisposed(const Nations::INation& nation) {
    std::erase_if(selectedNations_, [&nation](const auto& selected) { return selected.get() == &nation; });
    nationWatches_.End(&nation);
    if (selectedNations_.empty()) {
        NotifyTransitionRequested(GameSessionStateType::Idle);
    }
}

}  // namespace Quorvel::Game::State
