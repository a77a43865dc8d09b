#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "Bots/Perception/CountryImaginaryState.h"
#include "Data/StaticData.h"
#include "Nations/INation.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/NullModel.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Bots::Perception {

// A detached, writable copy of a nation: its country is the country repository's copy, its
// silos hold the real ready rockets only, and its commands are the real nation's (executing
// one acts on the real nation). Nothing done to the copy reaches the game.
class NationImaginaryState final : public Application::NullModelOf<Nations::INation> {
public:
    NationImaginaryState(std::shared_ptr<Nations::INation> imagined,
                         std::shared_ptr<Superpowers::ISuperpower> owner,
                         std::shared_ptr<CountryImaginaryState::Repository> countries, int maxSiloCapacity);

    // Resets the copy from the real nation; returns the copy itself.
    NationImaginaryState& Refresh();

    const std::shared_ptr<Countries::ICountry>& Country() const override { return country_; }
    const std::shared_ptr<Nations::NationSilos>& Silos() const override { return silos_; }
    int Owner() const override { return owner_; }
    const std::shared_ptr<GameActions::IGameAction>& Activity() const override { return activity_; }
    // Follows the action's disposal: the copy forgets a disposed activity.
    void SetActivity(std::shared_ptr<GameActions::IGameAction> value) override;
    const std::shared_ptr<Expanding::IExpandCommand>& ExpandCommand() const override {
        return expandCommand_;
    }
    void SetExpandCommand(std::shared_ptr<Expanding::IExpandCommand> value) override;
    const std::shared_ptr<Rockets::IAttackCommand>& AttackCommand() const override { return attackCommand_; }
    void SetAttackCommand(std::shared_ptr<Rockets::IAttackCommand> value) override;
    const std::shared_ptr<Constructions::IBuildCommand>& BuildCommand() const override {
        return buildCommand_;
    }
    void SetBuildCommand(std::shared_ptr<Constructions::IBuildCommand> value) override;
    std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> QuickDefendCommand() const override {
        return quickDefendCommand_;
    }
    void SetQuickDefendCommand(std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> value) override;
    std::shared_ptr<Rockets::IManualDefendCommand> ManualDefendCommand() const override {
        return manualDefendCommand_;
    }
    void SetManualDefendCommand(std::shared_ptr<Rockets::IManualDefendCommand> value) override;
    std::shared_ptr<Quor::MVRP::Command::ICommand> DeconstructCommand() const override {
        return deconstructCommand_;
    }
    void SetDeconstructCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) override;
    // Its country's graph id, 0 without a country.
    int GraphId() const override { return country_ ? country_->GraphId() : 0; }
    int SiloCapacity() const override { return siloCapacity_; }
    // Stored as given, without the real nation's limit.
    void SetSiloCapacity(int value) override { siloCapacity_ = value; }
    // The owner's capacity (one more for a capital) within the table's maximum; 0 without an owner.
    int GetMaxSiloCapacity() const override;
    bool IsCapital() const override { return isCapital_; }
    std::shared_ptr<GameActions::IGameAction> StunSlowed() const override { return stunSlowed_; }
    void SetStunSlowed(std::shared_ptr<GameActions::IGameAction> value) override {
        stunSlowed_ = std::move(value);
    }

    // One copy per nation of the match, made at the first request.
    class Repository final : public Quor::Reactive::IDisposable {
    public:
        using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
        using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;

        Repository(std::shared_ptr<NationStorage> nations,
                   std::shared_ptr<CountryImaginaryState::Repository> countries,
                   std::shared_ptr<SuperpowerStorage> superpowers,
                   std::shared_ptr<const Data::StaticData> staticData);
        ~Repository() override;

        // The copy kept for the nation, refreshed; std::out_of_range for a nation the storage
        // never held.
        const std::shared_ptr<NationImaginaryState>& Create(const Nations::INation& real);
        void Dispose() override;

    private:
        void EnsureMap();
        std::shared_ptr<NationImaginaryState> MakeCopy(const std::shared_ptr<Nations::INation>& nation) const;

        std::shared_ptr<NationStorage> nationsStorage_;
        std::unordered_map<const Nations::INation*, std::shared_ptr<NationImaginaryState>> nations_;
        std::shared_ptr<CountryImaginaryState::Repository> countryRepository_;
        std::shared_ptr<SuperpowerStorage> superpowersStorage_;
        std::shared_ptr<const Data::StaticData> staticData_;
        bool made_ = false;
        Quor::Reactive::Subscription added_;
        Quor::Reactive::Subscription removed_;
    };

private:
    std::shared_ptr<Nations::INation> imagined_;
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<CountryImaginaryState::Repository> countryRepository_;
    int maxSiloCapacity_;
    bool isCapital_ = false;
    std::shared_ptr<Countries::ICountry> country_;
    std::shared_ptr<Nations::NationSilos> silos_;
    int owner_ = 0;
    std::shared_ptr<GameActions::IGameAction> activity_;
    Quor::Reactive::Subscription activityDisposing_;
    std::shared_ptr<Expanding::IExpandCommand> expandCommand_;
    std::shared_ptr<Rockets::IAttackCommand> attackCommand_;
    std::shared_ptr<Constructions::IBuildCommand> buildCommand_;
    std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> quickDefendCommand_;
    std::shared_ptr<Rockets::IManualDefendCommand> manualDefendCommand_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> deconstructCommand_;
    int siloCapacity_ = 0;
    std::shared_ptr<GameActions::IGameAction> stunSlowed_;
};

}  // namespace Quorvel::Bots::Perception
