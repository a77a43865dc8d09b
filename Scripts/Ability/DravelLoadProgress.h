#pragma once

#include <map>
#include <memory>

#include "Application/NullModel.h"
#include "GameActions/IGameAction.h"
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
class DravelLoadProgress final : public Application::NullModelOf<GameActions::IGameAction>,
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

    int Owner() const override { return owner_; }
    float Duration() const override;
    float SpeedMultiplier() const override { return speedMultiplier_; }
    void SetSpeedMultiplier(float value) override { speedMultiplier_ = value; }
    GameActions::GameActionType Type() const override { return GameActions::GameActionType::Cooldown; }
    float Progress() const override { return progress_.Value(); }
    void SetProgress(float value) override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    GameActions::GameActionState State() const override { return state_.Value(); }
    void SetState(GameActions::GameActionState value) override { state_.SetValue(value); }
    const GameActions::GameActionCollection& InnerActions() const override { return innerActions_; }
    bool IsParent() const override { return false; }
    bool IsChild() const override { return false; }
    std::shared_ptr<GameActions::IGameAction> WhenType(GameActions::GameActionType) override;
    void Pause(bool) override {}
    void Interrupt() override {}
    void OnAddedToStorage() override {}
    void Dispose() override;

    std::shared_ptr<GameActions::IGameAction> FixedTimeCooldown() const override {
        return fixedTimeCooldown_;
    }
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
    Quor::MVRP::Model::SingleProperty<GameActions::GameActionState> state_{
        GameActions::GameActionState::Started};
    bool localPlayer_;
    bool allowTutorial_ = false;
    Quor::Reactive::Subscription cooldownSubscription_;
    int owner_;
    float speedMultiplier_ = 0.0f;
    bool isActive_ = false;
    float rocketsProgress_ = 0.0f;
    std::shared_ptr<GameActions::IGameAction> fixedTimeCooldown_;
    GameActions::GameActionCollection innerActions_;
    Quor::Reactive::Subscription nationAdded_;
    Quor::Reactive::Subscription nationRemoved_;
};

}  // namespace Quorvel::Ability
