#pragma once

#include <map>
#include <memory>

#include "GameActions/PseudoGameAction.h"
#include "Nations/INation.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/ISuperpower.h"
#include "Tutorial/ITutorialTrigger.h"
#include "di/IFactory.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability {

// The Dravel ability's cooldown: a stand-in action, never stored nor advanced, whose
// progress is the lesser of the superpower's ready rockets over the rockets a strike needs
// and the progress of the running time cooldown. It is Completed at 1. Duration is 1 while
// the time cooldown is what holds the strike back, else 0.
class DravelLoadProgress final : public GameActions::PseudoGameAction,
                                 public Superpowers::Abilities::IDravelLoadProgress {
public:
    using Factory = Quor::DI::IFactory<DravelLoadProgress, std::shared_ptr<Superpowers::ISuperpower>>;
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    // `requiredRockets` of 0 or less needs no rockets: the rocket ratio is always 1.
    DravelLoadProgress(std::shared_ptr<Superpowers::ISuperpower> superpower,
                       std::shared_ptr<NationStorage> nations,
                       std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger, int requiredRockets,
                       bool localPlayer);
    ~DravelLoadProgress() override;

    float Duration() const override;
    GameActions::GameActionType Type() const override { return GameActions::GameActionType::Cooldown; }
    float Progress() const override { return progress_.Value(); }
    void SetProgress(float value) override;
    void Dispose() override;

    // The running time cooldown; none once it has ended and was disposed.
    std::shared_ptr<GameActions::IGameAction> FixedTimeCooldown() const override;
    void ResetCooldown(std::shared_ptr<GameActions::IGameAction> cooldown) override;

    // Ready rockets over required rockets, as last counted.
    float RocketsProgress() const { return rocketsProgress_; }

protected:
    Quor::MVRP::Model::Property* FindSingleProperty(std::string_view label) override;

private:
    void ObserveNation(const std::shared_ptr<Nations::INation>& nation);
    void CountRockets();

    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<NationStorage> nationsStorage_;
    std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger_;
    float requiredRockets_;
    std::map<int, std::unique_ptr<Quor::Reactive::CompositeDisposable>> siloSubscriptions_;
    Quor::MVRP::Model::SingleProperty<float> progress_{0.0f};
    bool localPlayer_;
    bool allowTutorial_ = false;
    Quor::Reactive::Subscription cooldownSubscription_;
    float rocketsProgress_ = 0.0f;
    std::shared_ptr<GameActions::IGameAction> fixedTimeCooldown_;
    Quor::Reactive::Subscription nationAdded_;
    Quor::Reactive::Subscription nationRemoved_;
};

}  // namespace Quorvel::Ability
