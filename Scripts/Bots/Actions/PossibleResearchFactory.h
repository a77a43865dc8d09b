#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bots/Actions/PossibleActionFactories.h"
#include "Bots/SuperweaponsPerception.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Game/Match/IGameSession.h"
#include "Research/IResearchController.h"
#include "Research/IResearchJob.h"
#include "Research/ISuperpowerResearch.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Actions {

// Researches an idle nation could start, each valued as the research data (or, for a
// superweapon, the bots' superweapon table) gives it, weighted by the bot's biases.
class PossibleResearchFactory {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

    // Starts the research at the nation, as the player's research command does: an ordinary
    // research becomes the nation's activity, a superweapon research leaves it idle.
    class BotResearchCommand final : public Quor::MVRP::Command::CommandOf<std::string> {
    public:
        BotResearchCommand(std::shared_ptr<Research::Data::ResearchTreeNode> node,
                           std::shared_ptr<Nations::INation> nation,
                           std::shared_ptr<Research::IResearchController> controller)
            : node_(std::move(node)), nation_(std::move(nation)), controller_(std::move(controller)) {}
        bool CanExecute() override { return node_ && node_->CanBeResearched().Value(); }
        using CommandOf<std::string>::CanExecute;

    protected:
        void ExecuteImpl() override;

    private:
        std::shared_ptr<Research::Data::ResearchTreeNode> node_;
        std::shared_ptr<Nations::INation> nation_;
        std::shared_ptr<Research::IResearchController> controller_;
    };

    PossibleResearchFactory(std::shared_ptr<Storage<Research::ISuperpowerResearch>> research,
                            std::shared_ptr<Storage<Research::IResearchJob>> jobs,
                            std::shared_ptr<Research::IResearchController> controller,
                            std::shared_ptr<const SuperweaponsPerception> superweapons);

    // Nothing for a busy nation. The list is refilled by the next call.
    const ActionList& Create(IBot& self, const std::shared_ptr<Nations::INation>& nation);

private:
    bool IsResearching(int superpowerId, const std::string& research) const;

    std::shared_ptr<Storage<Research::ISuperpowerResearch>> research_;
    std::shared_ptr<Storage<Research::IResearchJob>> jobs_;
    std::shared_ptr<Research::IResearchController> controller_;
    std::shared_ptr<const SuperweaponsPerception> superweapons_;
    ActionList cache_;
};

// The first power, strongest first, a bot could make a pact with: never the local player or a
// pact the player is in, and only when every bot on the other side would agree.
class PossibleNegotiationsFactory {
public:
    using PowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using DiplomacyStorage = Quor::MVRP::Storage::ISingletonStorage<Diplomacy::IWorldDiplomacy>;
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>;

    PossibleNegotiationsFactory(std::shared_ptr<PowerStorage> powers,
                                std::shared_ptr<DiplomacyStorage> diplomacy,
                                std::shared_ptr<SessionStorage> session);

    // Null when nothing qualifies, or when the bot is in talks or a pact already.
    std::shared_ptr<IActionValuePerception> Create(IBot& self,
                                                   const std::vector<std::shared_ptr<IBot>>& others);
    // Whether the bot's superpower takes part in talks.
    bool IsNegotiating(IBot& self) const;

private:
    std::shared_ptr<Superpowers::ISuperpower> FindPower(int superpowerId) const;

    std::shared_ptr<PowerStorage> powers_;
    std::shared_ptr<DiplomacyStorage> diplomacy_;
    std::shared_ptr<SessionStorage> session_;
    Diplomacy::IWorldDiplomacy::PowerList cache_;
};

}  // namespace Quorvel::Bots::Actions
