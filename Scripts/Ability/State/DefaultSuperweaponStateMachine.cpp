/*
 * Takes a superweapon slot from research through construction to firing. Events drive it: a
 * matching research job starts Researching, the effect named by researchName_ ends it, the
 * clearing of the ability's Cooldown action ends Building, and the controller's Used() ends Ready.
 * The subscriptions made in the constructor turn these into calls of Next(), which does nothing
 * without a capital. Losing the capital bypasses Next() and puts the state back directly, and
 * derived machines add their own states through the virtual hooks.
 */
#include "Ability/State/DefaultSuperweaponStateMachine.h"

#include <utility>

#include "reactive/Event.h"
#include "text/Ascii.h"

namespace Quorvel::Ability::State {

namespace {
using S = AbilityState;
// Firing leads from Ready back to Researched, so each shot needs a new build but no new research.
// Active and Cooldown have no entry.
constexpr AbilityStateMachine::Transitions Table{S::Researching, S::Researched, S::Building, S::Ready,
                                                 S::Researched,  std::nullopt,  std::nullopt};
}  // namespace

DefaultSuperweaponStateMachine::DefaultSuperweaponStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
    std::shared_ptr<Superweapons::ISuperweaponController> controller,
    std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory, std::string researchName,
    Services services)
    : DefaultSuperweaponStateMachine(ability, std::move(controller), std::move(cooldownFactory),
                                     std::move(researchName), std::move(services), Table,
                                     "DefaultSuperweaponStateMachine") {}

DefaultSuperweaponStateMachine::DefaultSuperweaponStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
    std::shared_ptr<Superweapons::ISuperweaponController> controller,
    std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory, std::string researchName,
    Services services, const Transitions& transitions, std::string_view className)
    : AbilityStateMachine(ability, std::move(cooldownFactory), transitions, className),
      controller_(std::move(controller)),
      researchName_(std::move(researchName)),
      services_(std::move(services)),
      owner_(ability->Owner()) {
    for (const auto& power : services_.superpowers->Entities()) {
        if (power->StaticData() && power->StaticData()->SuperpowerId() == owner_) {
            superpower_ = power;
            break;
        }
    }
    // capitalPresent_ starts false and only the capital handler sets it, so when no superpower
    // matches the owner, Next() takes no step and the description stays locked.
    if (superpower_) {
        capitalSubscription_ =
            superpower_->GetProperty<std::shared_ptr<Nations::INation>>("Capital").Subscribe(
                [this](const std::shared_ptr<Nations::INation>& capital) { OnCapitalChanged(capital); });
        blackboardSubscription_ = superpower_->Effects().ValueModified().Subscribe([this](auto&) {
            if (State() == S::Researching && IsResearched()) {
                Next();
            }
        });
    }
    WatchCommandWhileUnavailable();
    cooldownSubscription_ = ability->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Cooldown")
                                .Subscribe([this](const std::shared_ptr<GameActions::IGameAction>& cooldown) {
                                    // Research uses the same Cooldown property, so a cleared
                                    // action counts as a finished build only in Building.
                                    if (!cooldown && State() == S::Building) {
                                        Next();
                                    }
                                });
    if (controller_) {
        usedSubscription_ = controller_->Used().Subscribe(
            [this](const std::shared_ptr<GameActions::IGameAction>& action) { OnUsed(action); });
    }
    if (services_.researchJobs) {
        jobAddedSubscription_ = services_.researchJobs->Added().Subscribe(
            [this](const std::shared_ptr<Research::IResearchJob>& job) { OnJobAdded(job); });
    }
}

DefaultSuperweaponStateMachine::~DefaultSuperweaponStateMachine() {
    // DisposeImpl() called from here reaches only this class's version, so a derived machine has
    // to dispose in its own destructor; disposed_ then makes this call return at once.
    DefaultSuperweaponStateMachine::Dispose();
}

bool DefaultSuperweaponStateMachine::IsResearched() const {
    return superpower_ && superpower_->Effects().Get<bool>(researchName_);
}

std::string DefaultSuperweaponStateMachine::Description() {
    if (!capitalPresent_) {
        return "14_locked";
    }
    switch (State()) {
        case S::Unavailable:
            return "14_SW_unresearched";
        case S::Researching:
            return "14_researching";
        case S::Researched:
            return "14_SW_ReadyBuild";
        case S::Building:
            return "14_building";
        case S::Ready:
            return "14_ready";
        default:
            return NotServed();
    }
}

void DefaultSuperweaponStateMachine::Next() {
    const auto ability = ModifiedAbility();
    if (!capitalPresent_ || !ability) {
        return;
    }
    // Done before the switch, so a call that finds the build still running ends the possibility of
    // peace as well.
    if (const auto war = services_.stateOfWar ? services_.stateOfWar->Value() : nullptr) {
        war->SetIsPeacePossible(false);
    }
    switch (State()) {
        case S::Unavailable:
            // An effect already present skips Researching: Unavailable (0) goes to Researched (2)
            // instead of the table's Researching (1).
            if (IsResearched()) {
                SetState(S::Researched);
            } else {
                Advance();
            }
            break;
        case S::Researching:
            Advance();
            break;
        case S::Researched:
            // Set before Advance(), because Building without an action would count as finished at
            // the next Next().
            ability->SetCooldown(CooldownFactory().Create(GameActions::GameActionType::Construct));
            Advance();
            break;
        case S::Building:
            if (!ability->Cooldown()) {
                // A flag left from the last shot would make the first Next() in Ready spend the
                // new weapon without firing it.
                abilityInputCompleted_ = false;
                Advance();
            }
            break;
        case S::Ready:
            // Ready takes two passes: the first Next() runs the command, then OnUsed() sets the
            // flag and calls Next() again, which by default moves on to Researched.
            if (abilityInputCompleted_) {
                NextWhenUsed();
            } else {
                ExecuteCommand();
            }
            break;
        default:
            if (!NextOther()) {
                NotServed();
            }
            break;
    }
}

bool DefaultSuperweaponStateMachine::IsSlotResearch(const Research::IResearchJob& job) const {
    return job.SuperpowerId() == owner_ && Text::EqualsIgnoreCase(job.ResearchName(), researchName_);
}

void DefaultSuperweaponStateMachine::OnJobAdded(const std::shared_ptr<Research::IResearchJob>& job) {
    if (!IsSlotResearch(*job)) {
        return;
    }
    // The research action is put on the ability even when the state below does not change.
    if (const auto ability = ModifiedAbility()) {
        ability->SetCooldown(job->Action());
    }
    // A continued match announces its restored jobs too: the slot already researching with
    // it stays where it was.
    if (State() == S::Unavailable) {
        Next();
    }
}

void DefaultSuperweaponStateMachine::OnUsed(const std::shared_ptr<GameActions::IGameAction>& action) {
    // A null action, another owner's use or a use outside Ready leaves the slot alone.
    if (State() == S::Ready && action && action->Owner() == owner_) {
        abilityInputCompleted_ = true;
        Next();
    }
}

void DefaultSuperweaponStateMachine::OnCapitalChanged(const std::shared_ptr<Nations::INation>& capital) {
    // Set before anything is undone: if interrupting the build clears Cooldown while the state is
    // still Building, the handler's Next() stops at this flag instead of reaching Ready.
    capitalPresent_ = capital != nullptr;
    if (!capitalPresent_) {
        switch (State()) {
            case S::Researching:
                InterruptResearch();
                break;
            case S::Building:
            case S::Ready:
                UndoConstruction();
                break;
            default:
                break;
        }
    }
    OnCapitalChangedImpl();
    const auto ability = ModifiedAbility();
    if (const auto command = ability ? ability->AbilityCommand() : nullptr) {
        command->NotifyCanExecuteChanged();
    }
}

void DefaultSuperweaponStateMachine::InterruptResearch() {
    // Stands in for a missing job storage, so the loop is skipped and the state is still reset.
    static const JobStorage::EntityList none;
    for (const auto& job : services_.researchJobs ? services_.researchJobs->Entities() : none) {
        if (IsSlotResearch(*job)) {
            // Held: disposing the job takes it out of the list being read.
            const auto held = job;
            if (const auto action = held->Action()) {
                action->SetProgress(0.0f);
                action->Interrupt();
            }
            held->Dispose();
            break;
        }
    }
    SetState(S::Unavailable);
}

void DefaultSuperweaponStateMachine::UndoConstruction() {
    const auto ability = ModifiedAbility();
    // Only a running build has an action to stop; from Ready just the state goes back.
    if (State() == S::Building && ability) {
        if (const auto build = ability->Cooldown()) {
            build->SetProgress(0.0f);
            build->Interrupt();
        }
    }
    SetState(S::Researched);
}

void DefaultSuperweaponStateMachine::Dispose() {
    if (disposed_) {
        return;
    }
    // Marks the work as done, so repeated calls return above and DisposeImpl() runs once.
    disposed_ = true;
    cooldownSubscription_.Dispose();
    capitalSubscription_.Dispose();
    usedSubscription_.Dispose();
    EndCommandWatch();
    jobAddedSubscription_.Dispose();
    blackboardSubscription_.Dispose();
    DisposeImpl();
}

}  // namespace Quorvel::Ability::State
