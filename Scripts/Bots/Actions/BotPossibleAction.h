/*
 * Packs a bot's possible moves into objects that hold their worth beside the means to carry them
 * out. Worth and target are fixed when a candidate is built, and the move is made when Perform is
 * called. The command-based candidates share one template, whose Perform asks the derived class
 * for a command and its parameter and runs the one with the other. Dismantling and negotiating
 * implement the interface directly and report zero worth. The game may change between building and
 * performing, so a candidate is a proposal and not a promise.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "Bots/Actions/IActionValuePerception.h"
#include "Constructions/IConstructionController.h"
#include "Nations/INation.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::Bots::Actions {

// A valued candidate that is carried out by executing one command with one parameter, the same
// command the player would use; a command that cannot execute any more does nothing. `TBase` is
// the candidate's face: IActionValuePerception or one that extends it.
template <class TParam, class TBase = IActionValuePerception>
class BotPossibleAction : public TBase {
public:
    using Command = Quor::MVRP::Command::ICommandOf<TParam>;

    // The three values are taken as given, with no check on sign or range. A null origin is
    // allowed and means the candidate names no nation, so readers of Origin must test it.
    BotPossibleAction(float defense, float offense, float production,
                      std::shared_ptr<Nations::INation> origin, GameActions::GameActionType type)
        : defense_(defense),
          offense_(offense),
          production_(production),
          type_(type),
          origin_(std::move(origin)) {}

    GameActions::GameActionType Type() const override { return type_; }
    const std::shared_ptr<Nations::INation>& Origin() const override { return origin_; }
    void Perform() override {
        // The derived class supplies the command through a virtual call at this moment. A null
        // one, as when PossibleDefend was built without an origin, makes Perform do nothing.
        if (const auto command = UnderlyingCommand()) {
            command->Execute(CommandParam());
        }
    }
    float Defense() const override { return defense_; }
    float Offense() const override { return offense_; }
    float Production() const override { return production_; }
    // The plain sum, so 1.5 defence, 2 offence and -0.5 production give 3. A subclass may weigh it
    // differently, as PossibleExpansion does by time.
    float Overall() const override { return defense_ + offense_ + production_; }

    virtual std::shared_ptr<Command> UnderlyingCommand() const = 0;
    virtual TParam CommandParam() const = 0;

private:
    float defense_;
    float offense_;
    float production_;
    GameActions::GameActionType type_;
    std::shared_ptr<Nations::INation> origin_;
};

// A rocket of a nation, or a superweapon, at a point of the globe.
class PossibleAttack final : public BotPossibleAction<glm::vec3, IAggressiveActionValuePerception> {
public:
    // Fired by the origin's attack command.
    PossibleAttack(const Perception::IValuePerception& value, std::shared_ptr<Nations::INation> origin,
                   glm::vec3 aimPoint, int targetSuperpowerId, int targetGraphId)
        : BotPossibleAction(value.Defense(), value.Offense(), value.Production(), origin,
                            GameActions::GameActionType::Attack),
          command_(origin ? origin->AttackCommand() : nullptr),
          aimPoint_(aimPoint),
          targetSuperpowerId_(targetSuperpowerId),
          targetGraphId_(targetGraphId) {}
    // Fired by a given command, from no nation (a superweapon's use).
    PossibleAttack(const Perception::IValuePerception& value, std::shared_ptr<Command> command,
                   glm::vec3 aimPoint, int targetSuperpowerId, int targetGraphId)
        : BotPossibleAction(value.Defense(), value.Offense(), value.Production(), nullptr,
                            GameActions::GameActionType::Attack),
          command_(std::move(command)),
          aimPoint_(aimPoint),
          targetSuperpowerId_(targetSuperpowerId),
          targetGraphId_(targetGraphId) {}

    // Both ids describe the target to whoever reads the candidate; the command receives the aim
    // point alone.
    int TargetSuperpowerId() const override { return targetSuperpowerId_; }
    int TargetGraphId() const override { return targetGraphId_; }
    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    glm::vec3 CommandParam() const override { return aimPoint_; }

private:
    // Fetched once, while the candidate is built, from the origin or from the caller. It stays
    // null when the first constructor gets no origin.
    std::shared_ptr<Command> command_;
    glm::vec3 aimPoint_;
    int targetSuperpowerId_;
    int targetGraphId_;
};

// Every ready rocket that reaches the target, at once; worth only its offence.
class PossibleDravel final : public BotPossibleAction<glm::vec3, IAggressiveActionValuePerception> {
public:
    // Passes no origin, so Origin is null. With defence and production at zero, Overall equals
    // aggressiveValue: 4 given here reads back as 4.
    PossibleDravel(std::shared_ptr<Command> command, glm::vec3 target, int rocketsUsed, float aggressiveValue)
        : BotPossibleAction(0.0f, aggressiveValue, 0.0f, nullptr, GameActions::GameActionType::Attack),
          command_(std::move(command)),
          target_(target),
          rocketsUsed_(rocketsUsed) {}

    // A strike has no single victim.
    int TargetSuperpowerId() const override { return 0; }
    int TargetGraphId() const override { return 0; }
    int RocketsUsed() const { return rocketsUsed_; }
    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    glm::vec3 CommandParam() const override { return target_; }

private:
    std::shared_ptr<Command> command_;
    glm::vec3 target_;
    // A figure for readers of the candidate; Perform passes the target alone, so the command does
    // not learn this number from here.
    int rocketsUsed_;
};

// An interception of a hostile rocket by the origin.
class PossibleDefend final : public BotPossibleAction<std::shared_ptr<Rockets::Offenders::IOffender>> {
public:
    // origin is copied into the base and not moved, because the base is built first and command_
    // still has to read it. A move would leave origin null, and the command with it.
    PossibleDefend(const Perception::IValuePerception& value, std::shared_ptr<Nations::INation> origin,
                   std::shared_ptr<Rockets::Offenders::IOffender> rocket)
        : BotPossibleAction(value.Defense(), value.Offense(), value.Production(), origin,
                            GameActions::GameActionType::Defend),
          command_(origin ? origin->ManualDefendCommand() : nullptr),
          rocket_(std::move(rocket)) {}

    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    std::shared_ptr<Rockets::Offenders::IOffender> CommandParam() const override { return rocket_; }

private:
    std::shared_ptr<Command> command_;
    // Shared ownership keeps the offender object alive as long as the candidate, even if others
    // have let go of the rocket meanwhile.
    std::shared_ptr<Rockets::Offenders::IOffender> rocket_;
};

// The origin taking a neighbouring country; worth the country's value per second of the expansion.
class PossibleExpansion final : public BotPossibleAction<int> {
public:
    // expansionTime must be above zero, since Overall divides by it.
    PossibleExpansion(float defense, float offense, float production,
                      std::shared_ptr<Nations::INation> origin, int targetGraphId, float expansionTime)
        : BotPossibleAction(defense, offense, production, origin, GameActions::GameActionType::Expand),
          command_(origin ? origin->ExpandCommand() : nullptr),
          targetGraphId_(targetGraphId),
          expansionTime_(expansionTime) {}

    // Ranks by gain per second, so a small quick gain can beat a large slow one: 6 in total over 3
    // seconds gives 2, while 10 over 10 gives 1. Defense, Offense and Production still return the
    // undivided values, so their sum differs from Overall unless the time is 1.
    float Overall() const override { return (Defense() + Offense() + Production()) / expansionTime_; }
    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    int CommandParam() const override { return targetGraphId_; }

private:
    std::shared_ptr<Command> command_;
    int targetGraphId_;
    float expansionTime_;
};

// One more rocket of a type at the origin (a nation's image, whose build command is the nation's).
class PossibleConstruction final : public BotPossibleAction<Rockets::WeaponType> {
public:
    PossibleConstruction(float defense, float offense, float production,
                         std::shared_ptr<Nations::INation> origin, Rockets::WeaponType type)
        : BotPossibleAction(defense, offense, production, origin, GameActions::GameActionType::Construct),
          command_(origin ? origin->BuildCommand() : nullptr),
          type_(type) {}

    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    Rockets::WeaponType CommandParam() const override { return type_; }

private:
    std::shared_ptr<Command> command_;
    // Hides the base's private member of the same name: this one is the weapon to build, while
    // Type still returns the base's, which is Construct.
    Rockets::WeaponType type_;
};

// A research at the origin, started by a command the research side makes.
class PossibleResearch final : public BotPossibleAction<std::string> {
public:
    // The command comes from the caller, so nothing reads origin after the base is built and it
    // can be moved, unlike in PossibleConstruction.
    PossibleResearch(float defense, float offense, float production, std::shared_ptr<Nations::INation> origin,
                     std::shared_ptr<Command> command, std::string researchId)
        : BotPossibleAction(defense, offense, production, std::move(origin),
                            GameActions::GameActionType::Research),
          command_(std::move(command)),
          researchId_(std::move(researchId)) {}

    std::shared_ptr<Command> UnderlyingCommand() const override { return command_; }
    std::string CommandParam() const override { return researchId_; }

private:
    std::shared_ptr<Command> command_;
    std::string researchId_;
};

// Dismantling one ready rocket at the origin; worth nothing by itself.
class PossibleDeconstruction final : public IActionValuePerception {
public:
    PossibleDeconstruction(std::shared_ptr<Nations::INation> origin,
                           std::shared_ptr<Constructions::IConstructionController> controller)
        : origin_(std::move(origin)), controller_(std::move(controller)) {}

    GameActions::GameActionType Type() const override { return GameActions::GameActionType::Deconstruct; }
    const std::shared_ptr<Nations::INation>& Origin() const override { return origin_; }
    // As the player's dismantle command: one rocket at a time, as the nation's activity, so the
    // nation is busy until it is done.
    void Perform() override {
        // The order of the tests matters: the pointers are checked before they are used, and Silos
        // before Ready is asked of it. They are made here and not at construction because the
        // nation may have become busy, begun disposing or lost its last ready rocket since.
        if (!controller_ || !origin_ || origin_->IsDisposing() || origin_->Activity() || !origin_->Silos() ||
            origin_->Silos()->Ready() <= 0) {
            return;
        }
        // The started activity is handed to the nation at once, so the Activity test above turns
        // down a second Perform while it lasts.
        origin_->SetActivity(controller_->StartDeconstruction(origin_));
    }
    float Overall() const override { return 0.0f; }
    float Defense() const override { return 0.0f; }
    float Offense() const override { return 0.0f; }
    float Production() const override { return 0.0f; }

    // Keeps the shared controller, so code that makes candidates need only name the nation.
    class Factory {
    public:
        explicit Factory(std::shared_ptr<Constructions::IConstructionController> controller)
            : controller_(std::move(controller)) {}
        std::shared_ptr<PossibleDeconstruction> Create(std::shared_ptr<Nations::INation> nation) const {
            return std::make_shared<PossibleDeconstruction>(std::move(nation), controller_);
        }

    private:
        std::shared_ptr<Constructions::IConstructionController> controller_;
    };

private:
    std::shared_ptr<Nations::INation> origin_;
    std::shared_ptr<Constructions::IConstructionController> controller_;
};

// Talks with another superpower; worth nothing by itself.
class PossibleNegotiations final : public IActionValuePerception {
public:
    PossibleNegotiations(std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> command, int targetPower)
        : command_(std::move(command)), targetPower_(targetPower) {}

    GameActions::GameActionType Type() const override { return GameActions::GameActionType::Negotiate; }
    const std::shared_ptr<Nations::INation>& Origin() const override { return origin_; }
    void Perform() override {
        if (command_) {
            command_->Execute(targetPower_);
        }
    }
    float Overall() const override { return 0.0f; }
    float Defense() const override { return 0.0f; }
    float Offense() const override { return 0.0f; }
    float Production() const override { return 0.0f; }
    int TargetPower() const { return targetPower_; }

private:
    // Not set by the constructor, so Origin returns null here. The member is needed because Origin
    // returns a reference, which must point at something that outlives the call.
    std::shared_ptr<Nations::INation> origin_;
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> command_;
    int targetPower_;
};

}  // namespace Quorvel::Bots::Actions
