/*
 * Single entry point for building a bot's candidate actions, passing each request to the factory
 * for that kind of action. Create picks by action type, while targeted attacks, strikes, defences
 * and negotiations have their own methods. Research and negotiations are optional and may be null;
 * the other factories are used without a test and must be given. The list of buildable rockets is
 * a member that is refilled before each use.
 */
#include "Bots/Actions/BotPossibleActionFactory.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Actions {

namespace {

// Scans the name table, for the error text in Create; a value the table lacks gives "Unknown"
// instead of failing.
std::string_view ActionTypeName(GameActions::GameActionType type) {
    for (const auto& entry : GameActions::GameActionTypeNames) {
        if (entry.value == type) {
            return entry.name;
        }
    }
    return "Unknown";
}

// Contains is asked before Get, so a missing key counts as not buildable. A count of zero is
// refused too: 0 gives false, 1 gives true.
bool CanBuild(Superpowers::ISuperpower& power, std::string_view key) {
    const auto& effects = power.Effects();
    return effects.Contains<std::int32_t>(key) && effects.Get<std::int32_t>(key) > 0;
}

}  // namespace

BotPossibleActionFactory::BotPossibleActionFactory(std::shared_ptr<PossibleExpansionsFactory> expansions,
                                                   std::shared_ptr<PossibleConstructionFactory> constructions,
                                                   std::shared_ptr<PossibleAttackFactory> attacks,
                                                   std::shared_ptr<PossibleDefendFactory> defences,
                                                   std::shared_ptr<PossibleResearchFactory> research,
                                                   std::shared_ptr<PossibleNegotiationsFactory> negotiations)
    : expansions_(std::move(expansions)),
      constructions_(std::move(constructions)),
      attacks_(std::move(attacks)),
      defences_(std::move(defences)),
      research_(std::move(research)),
      negotiations_(std::move(negotiations)) {
    // One slot for each type RefreshAvailableRockets can add, so refilling the list does not
    // allocate again.
    availableRockets_.reserve(3);
}

ActionList BotPossibleActionFactory::Create(GameActions::GameActionType type, IBot& self,
                                            const std::shared_ptr<Nations::INation>& nation) {
    switch (type) {
        case GameActions::GameActionType::Attack: {
            // 1.0 is the full factor, the same one CreateAttacks passes for a mercy of 0.
            const auto attacks = attacks_->Create(self, nation, 1.0f);
            return ActionList(attacks.begin(), attacks.end());
        }
        case GameActions::GameActionType::Defend:
            return defences_->Create(self);
        case GameActions::GameActionType::Expand:
            return expansions_->Create(self, nation);
        case GameActions::GameActionType::Construct: {
            RefreshAvailableRockets(self);
            if (!nation) {
                throw std::invalid_argument("Construction candidates need a nation");
            }
            const auto& current = self.NationsPerception().At(nation->GraphId());
            return constructions_->Create(self, *nation, *current, availableRockets_);
        }
        case GameActions::GameActionType::Research:
            // Without a research factory this case falls through to the throw, where types that
            // have no case here, such as Negotiate, also end.
            if (research_) {
                return research_->Create(self, nation);
            }
            [[fallthrough]];
        default:
            throw std::invalid_argument("Failed to create possible actions of type: " +
                                        std::string(ActionTypeName(type)));
    }
}

AggressiveList BotPossibleActionFactory::CreateAttacks(IBot& self,
                                                       const std::shared_ptr<Nations::INation>& target,
                                                       float mercy) {
    // Mercy is clamped, then inverted: 0.25 passes 0.75 to the attack factory, while 1.5 is held
    // to 1 and passes 0.
    return attacks_->Create(self, target, 1.0f - std::clamp(mercy, 0.0f, 1.0f));
}

std::shared_ptr<PossibleDravel> BotPossibleActionFactory::CreateDravel(IBot& self,
                                                                       const Nations::INation& target) {
    return attacks_->CreateDravel(self, target);
}

ActionList BotPossibleActionFactory::CreateDefenses(IBot& self) {
    return defences_->Create(self);
}

std::shared_ptr<IActionValuePerception> BotPossibleActionFactory::CreateNegotiations(
    IBot& self, const std::vector<std::shared_ptr<IBot>>& bots) {
    // Null here means that negotiations are not set up, so callers must test the result.
    return negotiations_ ? negotiations_->Create(self, bots) : nullptr;
}

bool BotPossibleActionFactory::IsNegotiating(IBot& self) const {
    return negotiations_ && negotiations_->IsNegotiating(self);
}

void BotPossibleActionFactory::RefreshAvailableRockets(IBot& self) {
    // Emptied first because the list outlives the call, and types left from another bot would
    // otherwise be offered to this one.
    availableRockets_.clear();
    // Cruise depends on no effect, so it is offered even to a bot without a superpower.
    availableRockets_.push_back(Rockets::WeaponType::Cruise);
    const auto power = self.Superpower();
    if (!power) {
        return;
    }
    if (CanBuild(*power, "IRBM")) {
        availableRockets_.push_back(Rockets::WeaponType::IRBM);
    }
    if (CanBuild(*power, "ICBM")) {
        availableRockets_.push_back(Rockets::WeaponType::ICBM);
    }
}

}  // namespace Quorvel::Bots::Actions
