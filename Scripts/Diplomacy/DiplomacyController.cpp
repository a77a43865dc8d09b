/*
 * Runs talks as a timed game action and keeps the world's pacts up to date. StartTalks checks the
 * rules, creates the action and watches its state: Completed turns the participants into a pact,
 * Cancelled drops the talks. Ending talks early therefore means interrupting their action, not
 * editing the list. A pact's membership is changed by replacing the pact, and the subscriptions
 * made in the constructor lead to LeaveTreaty when a power dies or attacks a partner.
 */
#include "Diplomacy/DiplomacyController.h"

#include <algorithm>
#include <utility>

#include "Game/Match/GameSessionExtensions.h"
#include "GameActions/GameActionExtensions.h"
#include "GameActions/GameActionState.h"
#include "GameActions/GameActionType.h"
#include "Nations/NationExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "mvrp/Serialization/ISerializedStorage.h"
#include "mvrp/Storage/StorageExtensions.h"

namespace Quorvel::Diplomacy {

namespace {

using GameActions::GameActionState;
using Superpowers::ISuperpower;

// The -1 stands for a power without static data, so callers need no null check of their own.
int CatalogueIdOf(const ISuperpower& power) {
    return power.StaticData() ? power.StaticData()->SuperpowerId() : -1;
}

}  // namespace

DiplomacyController::DiplomacyController(Services services) : services_(std::move(services)) {
    if (services_.powers) {
        powerAdded_ = services_.powers->Added().Subscribe(
            [this](const std::shared_ptr<ISuperpower>& power) { ObservePowerDeath(power); });
    }
    if (services_.offenders) {
        offenderAdded_ = services_.offenders->Added().Subscribe(
            [this](const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
                // The mark starts at 0. If a load brings offenders 4 and 9 it becomes 9, so 9 is
                // skipped when announced again and 10 is judged. This relies on new launches
                // getting higher ids than loaded ones.
                if (offender && offender->Id() > loadedOffendersUpTo_) {
                    CheckForTreason(*offender);
                }
            });
        // The rockets a saved match brings are announced again after the load; their launch was
        // judged before the save, so they break no pact a second time.
        if (auto* saved =
                dynamic_cast<Quor::MVRP::Serialization::ISerializedStorage*>(services_.offenders.get())) {
            offendersLoaded_ = saved->DeserializationFinished().Subscribe([this] {
                for (const auto& offender : services_.offenders->Entities()) {
                    if (offender) {
                        // Taking the maximum makes the mark independent of the order in which the
                        // storage lists its entities.
                        loadedOffendersUpTo_ = std::max(loadedOffendersUpTo_, offender->Id());
                    }
                }
            });
        }
    }
}

DiplomacyController::~DiplomacyController() {
    Dispose();
}

// The callbacks capture a raw this, so they must be cut off before the object goes. The destructor
// runs this again after an explicit Dispose, so it has to stay repeatable.
void DiplomacyController::Dispose() {
    powerAdded_.Dispose();
    offenderAdded_.Dispose();
    offendersLoaded_.Dispose();
    powerKillSubscriptions_.Dispose();
    talksWatches_.clear();
}

std::shared_ptr<IWorldDiplomacy> DiplomacyController::World() const {
    return services_.diplomacy ? services_.diplomacy->Value() : nullptr;
}

std::shared_ptr<ISuperpower> DiplomacyController::FindPower(int id) const {
    return services_.powers ? Superpowers::SuperpowerExtensions::Find(*services_.powers, id) : nullptr;
}

std::optional<int> DiplomacyController::LocalSuperpowerId() const {
    if (services_.matches) {
        if (const auto& match = services_.matches->Value()) {
            // A match that knows no superpower for the player does not end the search; the
            // session's description is tried next.
            if (auto id = Game::Session::GameSessionExtensions::GetPlayerSuperpowerId(*match)) {
                return id;
            }
        }
    }
    if (services_.sessions) {
        if (const auto& session = services_.sessions->Value()) {
            if (const auto& description = session->GameSessionDescription()) {
                return description->SelectedSuperpower();
            }
        }
    }
    return std::nullopt;
}

bool DiplomacyController::IsLocal(const ISuperpower& power) const {
    const auto local = LocalSuperpowerId();
    return local && *local == CatalogueIdOf(power);
}

// Talks are held between whole sides, so a member of a pact brings its partners along. The result
// is a copy that StartTalks can extend without touching the pact.
DiplomacyController::PowerList DiplomacyController::SideOf(const std::shared_ptr<ISuperpower>& power) const {
    if (services_.treatyStorage) {
        for (const auto& treaty : services_.treatyStorage->Entities()) {
            if (!treaty) {
                continue;
            }
            const auto& members = treaty->ParticipatingPowers();
            if (members.Contains(power)) {
                return PowerList(members.begin(), members.end());
            }
        }
    }
    return PowerList{power};
}

// Asks for every pair across the two sides, and one refusal is enough to fail. Two petitioners and
// three receivers make six pairs, in which the receiver's bot is asked about the petitioner and
// the petitioner's bot, if it has one, about the receiver. A petitioner without a bot is not
// asked.
bool DiplomacyController::Consents(const PowerList& petitioners, const PowerList& receivers) const {
    if (!services_.bots) {
        return false;
    }
    for (const auto& receiver : receivers) {
        const auto receiverBot =
            receiver ? services_.bots->GetBotBySuperpowerId(CatalogueIdOf(*receiver)) : nullptr;
        // A human receiver is never asked, so it never accepts.
        if (!receiverBot) {
            return false;
        }
        for (const auto& petitioner : petitioners) {
            if (!petitioner || !receiverBot->WouldAgreeToTreaty(*petitioner)) {
                return false;
            }
            const auto petitionerBot = services_.bots->GetBotBySuperpowerId(CatalogueIdOf(*petitioner));
            if (petitionerBot && !petitionerBot->WouldAgreeToTreaty(*receiver)) {
                return false;
            }
        }
    }
    return true;
}

// Returns the action that times the talks, or null when they are refused. Negotiate takes null as
// the sign of failure.
std::shared_ptr<GameActions::IGameAction> DiplomacyController::StartTalks(
    const std::shared_ptr<ISuperpower>& askingPower, const std::shared_ptr<ISuperpower>& receivingPower) {
    const auto world = World();
    if (!world || !askingPower || !receivingPower || !services_.actions || !services_.talks) {
        return nullptr;
    }
    // The local player's request interrupts the receiver's talks, even when it is refused later.
    if (const auto busy = world->GetPowersTalks(*receivingPower)) {
        if (!IsLocal(*askingPower)) {
            return nullptr;
        }
        if (const auto action = busy->Progress()) {
            action->Interrupt();
        }
    }
    PowerList receivers = SideOf(receivingPower);
    const PowerList petitioners = SideOf(askingPower);
    if (!world->IsTreatyViable(petitioners, receivers) || !Consents(petitioners, receivers)) {
        return nullptr;
    }
    auto action =
        services_.actions->Create(CatalogueIdOf(*askingPower), static_cast<float>(services_.talksDuration),
                                  GameActions::GameActionType::Negotiate, {}, false);
    if (!action) {
        return nullptr;
    }
    // From here on the list means all participants, so this must follow the checks above, which
    // need the sides apart. If A, allied with B, asks C, the list becomes C, A, B.
    receivers.insert(receivers.end(), petitioners.begin(), petitioners.end());
    auto talks = services_.talks->Create(askingPower, receivingPower, std::move(receivers), action);
    // The watch is kept in talksWatches_, so a strong pointer in its callback would keep the talks
    // alive for as long as the watch exists.
    std::weak_ptr<ITalks> weak = talks;
    talksWatches_[talks->Id()] = GameActions::GameActionExtensions::SubscribeToState(
        *action, {GameActionState::Completed, GameActionState::Cancelled},
        [this, weak](GameActions::IGameAction& progress) {
            const auto held = weak.lock();
            if (!held) {
                return;
            }
            if (progress.State() == GameActionState::Completed) {
                OnTalksCompleted(held);
            } else {
                OnTalksAborted(held);
            }
        });
    world->TalksInProgress().Add(talks);
    return action;
}

void DiplomacyController::OnTalksCompleted(const std::shared_ptr<ITalks>& talks) {
    // This drops the watch from within its own callback. The talks stay valid because the
    // reference points to the strong pointer held in that callback's frame.
    talksWatches_.erase(talks->Id());
    const auto world = World();
    if (!world) {
        return;
    }
    // Leaving the list is where the diplomacy presenter announces the local player's Completed,
    // so it comes before the Cancelled of a pact the player leaves for the new one.
    world->TalksInProgress().Remove(talks);
    const auto& participants = talks->ParticipatingSuperpowers();
    for (const auto& participant : participants) {
        // Old pacts are left first, so that nobody ends up in two. For an old pact of A, B and D,
        // A's leaving makes a pact of B and D, B's leaving dissolves that one, and D finds none to
        // leave.
        LeaveTreaty(participant);
    }
    world->TalksInProgress().Remove(talks);
    if (services_.treaties) {
        auto pact = services_.treaties->Create(std::make_shared<ITreaty::PowerList>(participants));
        world->Treaties().Add(std::move(pact));
    }
    // The talks go with their action, which the game-action controller disposes.
}

// The talks leave the list before they are disposed, so a reader of the list does not meet
// disposed talks.
void DiplomacyController::OnTalksAborted(const std::shared_ptr<ITalks>& talks) {
    talksWatches_.erase(talks->Id());
    if (const auto world = World()) {
        world->TalksInProgress().Remove(talks);
    }
    talks->Dispose();
}

void DiplomacyController::LeaveTreaty(const std::shared_ptr<ISuperpower>& leaver) {
    const auto world = World();
    if (!world || !leaver) {
        return;
    }
    const auto pact = world->GetPowersTreaty(*leaver);
    if (!pact) {
        return;
    }
    // With three or more members at least two remain, and they carry on in a new pact. With two,
    // the one left would be alone, so the pact ends for both.
    if (pact->ParticipatingPowers().Count() > 2) {
        // A copy: the pact that is left keeps its members for whoever still reads it.
        auto members = std::make_shared<ITreaty::PowerList>(pact->ParticipatingPowers().Items());
        world->Treaties().Remove(pact);
        pact->Dispose();
        members->Remove(leaver);
        if (services_.treaties) {
            world->Treaties().Add(services_.treaties->Create(members));
        }
    } else {
        world->Treaties().Remove(pact);
        pact->Dispose();
    }
    // Reached only when a pact was really left. Nothing is posted here when it is a partner of the
    // local player who leaves.
    if (IsLocal(*leaver)) {
        Post(TalksResult::Cancelled, CatalogueIdOf(*leaver));
    }
}

// Only interrupts the action. The list is updated by the state watch once the action reports
// Cancelled.
void DiplomacyController::LeaveTalks(const ISuperpower& leaver) {
    const auto world = World();
    if (!world) {
        return;
    }
    if (const auto talks = world->GetPowersTalks(leaver)) {
        if (const auto action = talks->Progress()) {
            action->Interrupt();
        }
    }
}

// Makes the pact at once, without the viability check, the consent and the waiting time of
// StartTalks.
void DiplomacyController::ForgeTreaty(const std::vector<std::shared_ptr<ISuperpower>>& powers) {
    const auto world = World();
    if (!world) {
        return;
    }
    for (const auto& power : powers) {
        LeaveTreaty(power);
    }
    if (services_.treaties) {
        world->Treaties().Add(services_.treaties->Create(std::make_shared<ITreaty::PowerList>(powers)));
    }
}

void DiplomacyController::Negotiate(int ownId, int targetId) {
    const auto asker = FindPower(ownId);
    const auto receiver = FindPower(targetId);
    if (!asker || !receiver) {
        return;
    }
    if (!StartTalks(asker, receiver) && IsLocal(*asker)) {
        // Failed carries the id of the power that was asked, whereas Cancelled in LeaveTreaty
        // carries the leaver's own.
        Post(TalksResult::Failed, targetId);
    }
}

// The offender supplies only its owner; whether a partner is under attack is asked of the watcher.
// The watcher must therefore already know of a launch when the storage announces it, or that
// launch is not counted here.
void DiplomacyController::CheckForTreason(const Rockets::Offenders::IOffender& offender) {
    const auto world = World();
    const auto attacker = FindPower(offender.OwnerId());
    if (!world || !attacker || !services_.watcher) {
        return;
    }
    const auto pact = world->GetPowersTreaty(*attacker);
    if (!pact) {
        return;
    }
    // A copy: leaving disposes the pact.
    const PowerList partners(pact->ParticipatingPowers().begin(), pact->ParticipatingPowers().end());
    for (const auto& partner : partners) {
        if (!partner || partner == attacker) {
            continue;
        }
        for (const auto& nation : partner->Nations()) {
            if (nation &&
                Nations::NationExtensions::IsNationAttackedByPower(*nation, *attacker, *services_.watcher)) {
                LeaveTreaty(attacker);
                // One attacked nation is enough, and the attacker has left its pact by now, so the
                // remaining partners need no check.
                return;
            }
        }
    }
}

void DiplomacyController::ObservePowerDeath(const std::shared_ptr<ISuperpower>& power) {
    if (!power) {
        return;
    }
    // The subscription lives until Dispose, so a strong capture would keep the power alive that
    // long.
    std::weak_ptr<ISuperpower> weak = power;
    powerKillSubscriptions_.Add(
        power->GetProperty<bool>("IsAlive").Subscribe([this, weak](const bool& alive) {
            const auto held = weak.lock();
            if (alive || !held) {
                return;
            }
            LeaveTreaty(held);
            LeaveTalks(*held);
        }));
}

void DiplomacyController::Post(TalksResult result, int participantId) {
    if (services_.announcer) {
        services_.announcer->Post(DiplomacyAnnouncementData{result, participantId});
    }
}

}  // namespace Quorvel::Diplomacy
