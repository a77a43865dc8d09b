/*
 * Keeps a match's treaties and running talks and decides whether two sides may join in a treaty.
 * IsTreatyViable asks RefusalReason for a text and treats an empty one as consent, so the checks
 * and their log message come from one place. The checks run from the cheap ones on the lists to
 * the search through nations under attack, and the first failure decides. The lookups by power
 * scan the lists in order.
 */
#include "Diplomacy/WorldDiplomacyModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Bots/Grudges/GrudgeExtensions.h"
#include "Nations/NationExtensions.h"
#include "Serialization/SavedReference.h"
#include "Superpowers/ISuperpower.h"
#include "logging/QuorLog.h"

namespace Quorvel::Diplomacy {

namespace {

// Falls back to the text "null", so a refusal can be worded for a power without static data.
std::string NameOf(const Superpowers::ISuperpower& power) {
    return power.StaticData() ? power.StaticData()->Name() : std::string("null");
}

int IdInCatalogue(const Superpowers::ISuperpower& power) {
    return power.StaticData() ? power.StaticData()->SuperpowerId() : -1;
}

// Matches by address, so a different object with the same catalogue id does not count as a member.
template <class List>
bool Holds(const List& powers, const Superpowers::ISuperpower& power) {
    return std::any_of(powers.begin(), powers.end(), [&power](const auto& p) { return p.get() == &power; });
}

}  // namespace

WorldDiplomacyModel::WorldDiplomacyModel(int id, Limits limits, std::shared_ptr<const Watcher> watcher,
                                         const std::shared_ptr<TreatyReferences>& treaties)
    : SerializableModel(id), limits_(limits), watcher_(std::move(watcher)) {
    // The treaties are saved as references, so loading needs the factory that turns them back into
    // treaty objects.
    Save(Serialization::SavedReferenceList<ITreaty>("Treaties", treaties, _treaties.SharedCollection(),
                                                    Serialization::Presence::Required));
    RegisterDataStreams({Quor::MVRP::Model::Collection("_treaties", &_treaties),
                         Quor::MVRP::Model::Collection("_talksInProgress", &_talksInProgress)});
}

WorldDiplomacyModel::~WorldDiplomacyModel() = default;

bool WorldDiplomacyModel::IsTreatyViable(const PowerList& petitioningMembers,
                                         const PowerList& receivingMembers) const {
    const std::string reason = RefusalReason(petitioningMembers, receivingMembers);
    if (reason.empty()) {
        return true;
    }
    Utilities::Logging::QuorLog::Debug("Treaty impossible due to " + reason);
    return false;
}

// Only the receivers are tested for life and grudges; the nation count is also judged from their
// side. Swapping the two lists can therefore change the answer.
std::string WorldDiplomacyModel::RefusalReason(const PowerList& petitioners,
                                               const PowerList& receivers) const {
    PowerList joined(receivers);
    joined.insert(joined.end(), petitioners.begin(), petitioners.end());
    PowerList distinct;
    for (const auto& power : joined) {
        if (std::find(distinct.begin(), distinct.end(), power) == distinct.end()) {
            distinct.push_back(power);
        }
    }
    // Receivers A, B with petitioner B give three joined entries but two distinct ones, so the
    // pact is refused. This also catches a power listed twice on one side.
    if (distinct.size() != joined.size()) {
        return "member duplication";
    }
    // With a limit of 3, two receivers and two petitioners make 4 and are refused; exactly 3 pass.
    if (static_cast<long long>(distinct.size()) > limits_.maxTreatyMembers) {
        return "treaty capacity reached";
    }
    for (const auto& receiver : receivers) {
        if (!receiver) {
            continue;
        }
        if (!receiver->IsAlive()) {
            return NameOf(*receiver) + " is dead. Can't make peace talks";
        }
        // Only the receiver's highest grudge can block the pact; a lesser grudge toward a
        // petitioner does not.
        const auto grudge = Bots::Grudges::GrudgeExtensions::PickHighest(receiver->Grudges());
        for (const auto& petitioner : petitioners) {
            if (!petitioner) {
                continue;
            }
            if (grudge && grudge->OpponentId() == IdInCatalogue(*petitioner)) {
                return NameOf(*receiver) + " grudge toward " + NameOf(*petitioner);
            }
            // Both counts are widened to signed 64-bit, so adding the limit and comparing cannot
            // wrap around.
            const long long petitionerNations = static_cast<long long>(petitioner->Nations().Count());
            const long long receiverNations = static_cast<long long>(receiver->Nations().Count());
            // With a limit of 2, a petitioner with 3 nations is refused by a receiver with 6,
            // since 3 + 2 < 6, but not by one with 5. A petitioner larger than the receiver
            // passes.
            if (petitionerNations + limits_.maxNationDifference < receiverNations) {
                return NameOf(*petitioner) + " too small for " + NameOf(*receiver);
            }
            if (IsAttacking(*petitioner, *receiver)) {
                return NameOf(*petitioner) + " attacking " + NameOf(*receiver);
            }
            // Attacks are checked in both directions, because IsAttacking looks only at the
            // target's nations.
            if (IsAttacking(*receiver, *petitioner)) {
                return NameOf(*receiver) + " attacking " + NameOf(*petitioner);
            }
        }
    }
    return {};
}

bool WorldDiplomacyModel::IsAttacking(const Superpowers::ISuperpower& attacker,
                                      Superpowers::ISuperpower& target) const {
    if (!watcher_) {
        return false;
    }
    // One attacked nation is enough, so the search stops at the first hit; a target without
    // nations is never under attack.
    for (const auto& nation : target.Nations()) {
        if (nation && Nations::NationExtensions::IsNationAttackedByPower(*nation, attacker, *watcher_)) {
            return true;
        }
    }
    return false;
}

// Returns the first treaty that lists the power, or null when none does.
std::shared_ptr<ITreaty> WorldDiplomacyModel::GetPowersTreaty(const Superpowers::ISuperpower& power) const {
    for (const auto& treaty : _treaties.Collection()) {
        if (treaty && Holds(treaty->ParticipatingPowers(), power)) {
            return treaty;
        }
    }
    return nullptr;
}

std::shared_ptr<ITalks> WorldDiplomacyModel::GetPowersTalks(const Superpowers::ISuperpower& power) const {
    for (const auto& talks : _talksInProgress.Collection()) {
        if (talks && Holds(talks->ParticipatingSuperpowers(), power)) {
            return talks;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::Diplomacy
