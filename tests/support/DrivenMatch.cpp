/*
 * Plays a real game scene with a seeded random driver. The constructor steps the world until its
 * set-up is finished, then starts watching the nations. Each Drive call brings the slot order up
 * to date, may launch a strike, and offers work to the nations that are idle at that moment.
 * Nations are reached through slot numbers that index two parallel tables, filled and released by
 * subscriptions. Drive does not advance the world, so the caller steps it between calls.
 */
#include "DrivenMatch.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "Ability/State/AbilityState.h"
#include "Countries/ICountry.h"
#include "Game/Scene/GameDataSetup.h"
#include "Nations/NationSilos.h"
#include "Serialization/SerializationRequest.h"
#include "ShippedWorld.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Testing {

DrivenMatch::DrivenMatch(std::uint32_t seed, int opponents, bool dravel)
    : world(NewMatchDescription(1, opponents),
            [this](Quor::DI::Container& scene) {
                scene.Decorate<Game::Ending::IMatchResultReporter>(
                    [this](Quor::DI::Container&, const std::shared_ptr<Game::Ending::IMatchResultReporter>&) {
                        // The decorated reporter is ignored and replaced by the noting one. That
                        // member is declared before the world, so it already exists if this runs
                        // while the world is being built.
                        return end;
                    });
            }),
      dravel_(dravel),
      random_(seed) {
    // The storages and controllers below are fetched only once the set-up reports that it is
    // finished, so watching begins with the nations present by then.
    while (!world.scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
        world.Step(Frame);
    }
    nations = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>>();
    research = world.scene->Resolve<Research::ResearchController>();
    hits = world.scene
               ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
               ->Value();
    globe_ = Shipped().asset.CreateGlobeInfo();
    superpowers_ = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    offence_ = world.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>();
    StartWatching();
}

int DrivenMatch::Drive() {
    // Must come first, since the strike and the attacks draw their targets from the order it
    // rebuilds.
    Watch();
    // Before the nations take work: the strike fires from the idle ones.
    if (dravel_) {
        Strike();
    }
    // The idle slots are listed before any work starts, so a nation that becomes idle during the
    // loop below waits for the next call.
    idle_.clear();
    for (const std::size_t slot : order_) {
        if (idleOf_[slot] != 0) {
            idle_.push_back(slot);
        }
    }
    int started = 0;
    for (const std::size_t slot : idle_) {
        // The upper bound of Range is exclusive, so this is 0 to 3. A start of 3 tries the kinds
        // 3, 0, 1, 2.
        const int first = random_.Range(0, 4);
        // A nation that fell meanwhile has let go of its facts.
        for (int k = 0; k < 4 && idleOf_[slot] != 0 && facts_[slot].nation; ++k) {
            // Success does not leave the loop by itself; the activity subscription clears the idle
            // flag, and the loop condition sees that.
            started += Try((first + k) % 4, facts_[slot]) ? 1 : 0;
        }
    }
    return started;
}

void DrivenMatch::Strike() {
    const auto local = Superpowers::SuperpowerExtensions::Find(*superpowers_, 1);
    const auto abilities = local ? local->Abilities() : nullptr;
    if (!abilities || !abilities->Dravel() ||
        abilities->Dravel()->State() != Ability::State::AbilityState::Ready) {
        return;
    }
    // A few drawn enemy nations, until one is in reach of a plan.
    for (int draw = 0; draw < 4 && !order_.empty(); ++draw) {
        const NationFacts& enemy =
            facts_[order_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(order_.size())))]];
        // An own nation uses up one of the four draws, so a call can pass without a strike
        // although the ability is ready.
        if (!enemy.nation || enemy.owner == 1) {
            continue;
        }
        offence_->GetDravelOnTargetNonAlloc(local, enemy.position, plan_);
        // An empty plan means that the target is out of reach, and the next draw is tried. Only a
        // plan with attacks is performed and counted, and at most one in a call.
        if (!plan_.Attacks.empty()) {
            offence_->PerformDravel(plan_);
            ++strikes;
            return;
        }
    }
}

std::string DrivenMatch::Save() {
    // The text is read straight after the notification with no step between, so it is what the
    // save holds when Notify returns; without data the result is an empty string.
    world.root->Resolve<Serialization::SerializationRequest>()->Notify();
    return world.gameSave->Read().Base64GameData.value_or("");
}

// Keeps what the driver reads of each nation in a slot of its own tables: a flag set while its
// activity is empty (a bot hears of a nation's activity through its property rather than asking
// every nation every frame), and the nation with its owner, country and position, which stay for
// its life. A nation is watched from its announcement to its removal, so watches are made and
// dropped in the frames where the nations change; the slots are put in the nations' order again
// when the list moved.
void DrivenMatch::StartWatching() {
    // WatchOf does nothing for an id it already knows, so a nation met both here and through the
    // subscription below still gets a single slot.
    for (const auto& nation : nations->Entities()) {
        WatchOf(nation);
    }
    added_ = nations->Added().Subscribe(
        [this](const std::shared_ptr<Nations::INation>& nation) { WatchOf(nation); });
    removed_ = nations->Removed().Subscribe(
        [this](const std::shared_ptr<Nations::INation>& nation) { Unwatch(nation->Id()); });
    order_.reserve(MaxSlots);
    idle_.reserve(MaxSlots);
    // From here on, references into this table are held while work runs, and that work may
    // announce new nations. The nations above were added when no such reference existed, so growth
    // did no harm then.
    facts_.reserve(MaxSlots);
}

DrivenMatch::ActivityWatch& DrivenMatch::WatchOf(const std::shared_ptr<Nations::INation>& nation) {
    // References to elements of an unordered_map survive a rehash, so the returned watch stays
    // valid until its id is erased.
    auto [at, made] = watches_.try_emplace(nation->Id());
    ActivityWatch& watch = at->second;
    if (made) {
        if (freeSlots_.empty()) {
            // Try holds a slot's facts by reference, so the table never moves.
            if (facts_.size() == MaxSlots) {
                throw std::length_error("more nations than the match driver has slots for");
            }
            watch.slot = facts_.size();
            facts_.emplace_back();
            // Grows together with the facts table, so that a slot number is valid in both.
            idleOf_.push_back(1);
        } else {
            watch.slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        facts_[watch.slot] = {nation, nation->Owner(), nation->GraphId(), nation->Country()->Position()};
        // The callback keeps the slot number and not an address, because the flag table may
        // reallocate as it grows. The subscription is stored in the watch and is destroyed with
        // it.
        watch.activity = nation->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Activity")
                             .Subscribe([this, slot = watch.slot](
                                            const std::shared_ptr<GameActions::IGameAction>& activity) {
                                 idleOf_[slot] = activity == nullptr ? 1 : 0;
                             });
    }
    return watch;
}

void DrivenMatch::Unwatch(int id) {
    if (const auto watch = watches_.find(id); watch != watches_.end()) {
        // The empty pointer marks the nation as fallen for a Drive that is still running, since
        // the slot stays in the order until the next Watch. The slot number must be read before
        // the watch is erased.
        facts_[watch->second.slot].nation.reset();
        freeSlots_.push_back(watch->second.slot);
        watches_.erase(watch);
    }
}

void DrivenMatch::Watch() {
    // The list is walked only when its revision has moved. The remembered value starts at the
    // largest 64-bit number, so the first call does not match a revision counted up from zero.
    if (nations->Revision() == watchedRevision_) {
        return;
    }
    watchedRevision_ = nations->Revision();
    order_.clear();
    for (const auto& nation : nations->Entities()) {
        // Follows the storage's order and not that of the slots, which are reused; a draw from
        // this list therefore does not depend on which slot was free.
        order_.push_back(WatchOf(nation).slot);
    }
}

// Whether the work was started.
bool DrivenMatch::Try(int work, const NationFacts& self) {
    // Refers into the facts table, where Unwatch may clear it while a command runs, so each case
    // returns straight after starting its work without touching it again.
    const auto& nation = self.nation;
    switch (work) {
        case 0: {
            static constexpr std::array<Rockets::WeaponType, 3> types{
                Rockets::WeaponType::Cruise, Rockets::WeaponType::IRBM, Rockets::WeaponType::ICBM};
            // One type is drawn; if it cannot be built, this kind of work fails and Drive moves on
            // to the next.
            const auto type = types[static_cast<std::size_t>(random_.Range(0, 3))];
            if (const auto& build = nation->BuildCommand(); build && build->CanExecute(type)) {
                // The temporary shared_ptr keeps the command alive until Execute returns, even if
                // the nation drops it meanwhile. Expanding and attacking do the same.
                std::shared_ptr<Constructions::IBuildCommand>(build)->Execute(type);
                return true;
            }
            break;
        }
        case 1: {
            const auto& around = globe_->Graph().Adjacent(self.graphId);
            // The check for neighbours also keeps Range from being asked for an index into an
            // empty list.
            if (const auto& expand = nation->ExpandCommand(); expand && !around.empty()) {
                const int target =
                    around[static_cast<std::size_t>(random_.Range(0, static_cast<int>(around.size())))];
                if (expand->CanExecute(target)) {
                    std::shared_ptr<Expanding::IExpandCommand>(expand)->Execute(target);
                    return true;
                }
            }
            break;
        }
        case 2: {
            const int owner = self.owner;
            for (auto* node : research->ResearchableOf(owner)) {
                // Takes the first node that is available in the list's order, without a draw, and
                // passes over super weapons.
                if (node->Type() != Research::ResearchType::SuperWeapon &&
                    research->IsResearchAvailable(node->Id(), owner)) {
                    // The driver sets the research as the nation's activity itself, whereas the
                    // other kinds of work go through a command's Execute.
                    nation->SetActivity(research->StartResearch(nation, node->Id()));
                    return true;
                }
            }
            break;
        }
        default: {
            // The draw covers every listed slot, own nations included, and the owner check below
            // rejects those. A nation that fell during this Drive still has its owner and position
            // in the slot, so both can be read.
            const NationFacts& enemy =
                facts_[order_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(order_.size())))]];
            // A Dravel striker saves its rockets for the strikes.
            const bool striker = dravel_ && self.owner == 1;
            if (const auto& attack = nation->AttackCommand();
                attack && enemy.owner != self.owner && !striker) {
                const glm::vec3 target = enemy.position;
                if (attack->CanExecute(target)) {
                    std::shared_ptr<Rockets::IAttackCommand>(attack)->Execute(target);
                    return true;
                }
            }
            break;
        }
    }
    return false;
}

std::uint32_t Outcome(const DrivenMatch& match) {
    std::uint32_t digest = 2166136261u;
    // The digest depends on order: each value is mixed into the result of those before it, so the
    // same nations listed differently give another number. Unsigned arithmetic wraps, which keeps
    // this well defined.
    auto mix = [&digest](int value) { digest = (digest ^ static_cast<std::uint32_t>(value)) * 16777619u; };
    for (const auto& nation : match.nations->Entities()) {
        mix(nation->Owner());
        mix(nation->GraphId());
        mix(nation->Silos()->Count());
    }
    return digest;
}

std::shared_ptr<Game::Session::GameSessionDescription> ContinueDescription(const std::string& saved) {
    return std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::vector<Game::Session::RemotePlayerSetup>{}, saved, std::vector<int>{},
        std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f));
}

}  // namespace Quorvel::Testing
