/*
 * Offers the researches a nation could start and picks a power the bot could negotiate with.
 * Research candidates come from the superpower's own tree, weighted by personality, and carry a
 * command that starts the job through the research controller. Negotiation walks the bot's
 * perceived enemies in order and returns the first one whose whole side agrees and whose treaty
 * the diplomacy finds viable. Each factory reuses a member list as working space, so calls on the
 * same factory must not overlap.
 */
#include "Bots/Actions/PossibleResearchFactory.h"

#include <utility>

#include "Bots/IBot.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/ResearchType.h"

namespace Quorvel::Bots::Actions {

// The node is read unchecked, so CanExecute must have been true before this runs. When the
// controller returns no action, the nation's activity is left as it was.
void PossibleResearchFactory::BotResearchCommand::ExecuteImpl() {
    if (!controller_ || !nation_) {
        return;
    }
    const auto action = controller_->StartResearch(nation_, node_->Id());
    // A superweapon research never occupies the nation.
    if (action && node_->Type() != Research::ResearchType::SuperWeapon) {
        nation_->SetActivity(action);
    }
}

PossibleResearchFactory::PossibleResearchFactory(
    std::shared_ptr<Storage<Research::ISuperpowerResearch>> research,
    std::shared_ptr<Storage<Research::IResearchJob>> jobs,
    std::shared_ptr<Research::IResearchController> controller,
    std::shared_ptr<const SuperweaponsPerception> superweapons)
    : research_(std::move(research)),
      jobs_(std::move(jobs)),
      controller_(std::move(controller)),
      superweapons_(std::move(superweapons)) {
    cache_.reserve(4);
}

// Looks through the jobs of the whole superpower, whichever nation started them. Without a job
// storage nothing counts as running.
bool PossibleResearchFactory::IsResearching(int superpowerId, const std::string& research) const {
    if (!jobs_) {
        return false;
    }
    for (const auto& job : jobs_->Entities()) {
        if (job && job->SuperpowerId() == superpowerId && job->ResearchName() == research) {
            return true;
        }
    }
    return false;
}

// The returned reference points at the member list, so a caller that keeps the candidates has to
// copy them before asking for another nation.
const ActionList& PossibleResearchFactory::Create(IBot& self,
                                                  const std::shared_ptr<Nations::INation>& nation) {
    cache_.clear();
    if (!nation || nation->Activity() || !research_) {
        return cache_;
    }
    std::shared_ptr<Research::ISuperpowerResearch> tree;
    for (const auto& entry : research_->Entities()) {
        if (entry && entry->SuperpowerId() == self.SuperpowerId()) {
            tree = entry;
            break;
        }
    }
    if (!tree) {
        return cache_;
    }
    const auto power = self.Superpower();
    const auto& personality = self.Personality();
    for (const auto& node : tree->Subjects().Nodes()) {
        if (!node || !node->CanBeResearched().Value()) {
            continue;
        }
        // A copy, so replacing the value for a superweapon below leaves the research tree
        // untouched.
        Research::Data::ResearchValue value = node->Value();
        if (node->Type() == Research::ResearchType::SuperWeapon) {
            // A running superweapon research leaves the nation idle, so the activity check above
            // cannot catch it; without this test the same research would be offered again.
            if (IsResearching(self.SuperpowerId(), node->Id())) {
                continue;
            }
            // The conditional yields a temporary list, which this reference keeps alive to the end
            // of the block.
            const auto& weapons = power ? power->Superweapons() : std::vector<Rockets::WeaponType>{};
            // Every id other than SUPERWEAPON_1 maps to the second slot. A superpower with a
            // single weapon therefore gets None for it, and the candidate is valued from the
            // table's answer for None.
            const std::size_t slot = node->Id() == "SUPERWEAPON_1" ? 0 : 1;
            const auto weapon = slot < weapons.size() ? weapons[slot] : Rockets::WeaponType::None;
            value = superweapons_ ? superweapons_->GetPerception(weapon) : Research::Data::ResearchValue{};
        }
        // Each part is weighted separately: a defence of 4 with a defensive bias of 1.5 counts as
        // 6.
        cache_.push_back(std::make_shared<PossibleResearch>(
            value.Defense * personality.DefensiveBias(), value.Offense * personality.OffensiveBias(),
            value.Production * personality.ProductionBias(), nation,
            std::make_shared<BotResearchCommand>(node, nation, controller_), node->Id()));
    }
    return cache_;
}

PossibleNegotiationsFactory::PossibleNegotiationsFactory(std::shared_ptr<PowerStorage> powers,
                                                         std::shared_ptr<DiplomacyStorage> diplomacy,
                                                         std::shared_ptr<SessionStorage> session)
    : powers_(std::move(powers)), diplomacy_(std::move(diplomacy)), session_(std::move(session)) {}

// Powers without static data have no id to compare and are passed over.
std::shared_ptr<Superpowers::ISuperpower> PossibleNegotiationsFactory::FindPower(int superpowerId) const {
    if (!powers_) {
        return nullptr;
    }
    for (const auto& power : powers_->Entities()) {
        if (power && power->StaticData() && power->StaticData()->SuperpowerId() == superpowerId) {
            return power;
        }
    }
    return nullptr;
}

// Missing diplomacy or a missing superpower counts as not negotiating.
bool PossibleNegotiationsFactory::IsNegotiating(IBot& self) const {
    const auto diplomacy = diplomacy_ ? diplomacy_->Value() : nullptr;
    const auto power = self.Superpower();
    return diplomacy && power && diplomacy->GetPowersTalks(*power) != nullptr;
}

std::shared_ptr<IActionValuePerception> PossibleNegotiationsFactory::Create(
    IBot& self, const std::vector<std::shared_ptr<IBot>>& others) {
    const auto diplomacy = diplomacy_ ? diplomacy_->Value() : nullptr;
    const auto own = self.Superpower();
    // Settled before any enemy is looked at: a bot already in talks or in a treaty gets no
    // candidate at all.
    if (!diplomacy || !own || diplomacy->GetPowersTalks(*own) || diplomacy->GetPowersTreaty(*own)) {
        return nullptr;
    }
    const auto match = session_ ? session_->Value() : nullptr;
    // Without a running match or its description the player's id becomes -1.
    const int player = match && match->Description() ? match->Description()->SelectedSuperpower() : -1;
    // A power that no bot in `others` plays counts as refusing, so one such member is enough to
    // rule out its whole treaty.
    const auto agrees = [&](const Superpowers::ISuperpower& power) {
        const int id = power.StaticData() ? power.StaticData()->SuperpowerId() : -1;
        const auto bot = BotExtensions::PickBotBySuperpowerId(&others, id);
        return bot && bot->WouldAgreeToTreaty(*own);
    };
    // A copy: asking other bots must not disturb the list being walked.
    const auto enemies = self.EnemiesPerception();
    for (const auto& entry : enemies) {
        const int id = entry.SuperpowerId();
        if (id == self.SuperpowerId() || id == player) {
            continue;
        }
        const auto other = FindPower(id);
        if (!other || diplomacy->GetPowersTalks(*other)) {
            continue;
        }
        // Emptied for each enemy, or members gathered for a rejected one would be carried into the
        // next viability check.
        cache_.clear();
        if (const auto treaty = diplomacy->GetPowersTreaty(*other)) {
            if (treaty->IsMember(player)) {
                continue;
            }
            // An enemy in a treaty is approached together with its partners: if A and B share one,
            // both must agree, and viability is tested for the bot against A and B together. The
            // first refusal ends the questioning.
            bool all = true;
            for (const auto& member : treaty->ParticipatingPowers()) {
                if (!member || !agrees(*member)) {
                    all = false;
                    break;
                }
            }
            if (!all) {
                continue;
            }
            for (const auto& member : treaty->ParticipatingPowers()) {
                cache_.push_back(member);
            }
        } else {
            if (!agrees(*other)) {
                continue;
            }
            cache_.push_back(other);
        }
        // Checked last, as it needs the complete other side gathered above.
        if (!diplomacy->IsTreatyViable({own}, cache_)) {
            continue;
        }
        // Only the id of the enemy being looked at is passed on, even when its treaty partners
        // were asked as well.
        return std::make_shared<PossibleNegotiations>(own->NegotiateCommand(), id);
    }
    return nullptr;
}

}  // namespace Quorvel::Bots::Actions
