#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "Countries/ICountry.h"
#include "mvrp/Model/NullModel.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Bots::Perception {

// A detached, writable copy of a country for imagining a changed world: every member is a plain
// field, nothing raises an event and nothing reaches the real country. Its State reads Free
// after a refresh whatever the real one is.
class CountryImaginaryState final : public Application::NullModelOf<Countries::ICountry> {
public:
    explicit CountryImaginaryState(std::shared_ptr<Countries::ICountry> imagined);

    // Resets every field from the real country; returns the copy itself.
    CountryImaginaryState& Refresh();

    int GraphId() const override { return graphId_; }
    glm::vec3 Position() const override { return position_; }
    float MaxHitPoints() const override { return maxHitPoints_; }
    void SetMaxHitPoints(float value) override { maxHitPoints_ = value; }
    float HitPoints() const override { return hitPoints_; }
    void SetHitPoints(float value) override { hitPoints_ = value; }
    bool WasDestroyed() const override { return wasDestroyed_; }
    void SetWasDestroyed(bool value) override { wasDestroyed_ = value; }
    bool IsDestroyed() const override { return isDestroyed_; }
    bool PermanentlyBlocked() const override { return permanentlyBlocked_; }
    void SetPermanentlyBlocked(bool value) override { permanentlyBlocked_ = value; }
    std::shared_ptr<GameActions::IGameAction> StunAction() const override { return stunAction_; }
    void SetStunAction(std::shared_ptr<GameActions::IGameAction> value) override {
        stunAction_ = std::move(value);
    }
    bool IsSelected() const override { return isSelected_; }
    void SetIsSelected(bool value) override { isSelected_ = value; }
    bool IsBusy() const override { return isBusy_; }
    void SetIsBusy(bool value) override { isBusy_ = value; }
    Countries::CountryState LastState() const override { return lastState_; }
    Countries::CountryState State() const override { return state_; }
    void SetState(Countries::CountryState value) override { state_ = value; }
    // Takes the damage as it is (a negative one heals, past the maximum too); at 0 or below the
    // copy is destroyed with 0 hit points.
    void DealDamage(float damage) override;

    // One copy per country of the match, keyed by graph id, made at the first request.
    class Repository final : public Quor::Reactive::IDisposable {
    public:
        using CountryStorage = Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>;

        explicit Repository(std::shared_ptr<CountryStorage> countries);
        ~Repository() override;

        // The copy kept for the country's graph id, refreshed; std::out_of_range for a graph id
        // the storage never held.
        const std::shared_ptr<CountryImaginaryState>& Create(const Countries::ICountry& real);
        void Dispose() override;

    private:
        void EnsureMap();

        std::shared_ptr<CountryStorage> countriesStorage_;
        std::unordered_map<int, std::shared_ptr<CountryImaginaryState>> countries_;
        bool made_ = false;
        Quor::Reactive::Subscription added_;
        Quor::Reactive::Subscription removed_;
    };

private:
    std::shared_ptr<Countries::ICountry> imagined_;
    int graphId_ = 0;
    glm::vec3 position_{0.0f};
    float maxHitPoints_ = 0.0f;
    float hitPoints_ = 0.0f;
    bool wasDestroyed_ = false;
    bool isDestroyed_ = false;
    bool permanentlyBlocked_ = false;
    std::shared_ptr<GameActions::IGameAction> stunAction_;
    bool isBusy_ = false;
    bool isSelected_ = false;
    Countries::CountryState lastState_ = Countries::CountryState::Free;
    Countries::CountryState state_ = Countries::CountryState::Free;
};

}  // namespace Quorvel::Bots::Perception
