#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Countries/ICountry.h"
#include "Globe/IGlobeInfo.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Countries {

// Saved entries, in this order: "GraphId" (the position follows from the globe's tile),
// "MaxHitPoints", "HitPoints", "WasDestroyed", "PermanentlyBlocked", "State", "LastState",
// "StunAction" (the action's id). IsSelected and IsBusy are not saved.
class CountryModel final : public Quor::MVRP::Serialization::SerializableModel<CountryModel, ICountry> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // At or below this many hit points a damaged country is destroyed.
    static constexpr float HEALTH_EPSILON = 0.01f;

    // Without a globe a loaded country keeps its position; without reference factories its
    // stun action cannot be read back. A country made with a globe starts at full health.
    explicit CountryModel(int id = 0, int graphId = 0, glm::vec3 position = glm::vec3(0.0f),
                          float maxHitPoints = 0.0f, std::shared_ptr<const Globe::IGlobeInfo> globe = nullptr,
                          std::shared_ptr<ActionReferences> actionReferences = nullptr);

    int GraphId() const override { return graphId_; }
    glm::vec3 Position() const override { return position_; }
    float MaxHitPoints() const override { return _maxHitPoints.Value(); }
    void SetMaxHitPoints(float value) override;
    float HitPoints() const override { return _hitPoints.Value(); }
    void SetHitPoints(float value) override;
    bool WasDestroyed() const override { return _wasDestroyed.Value(); }
    void SetWasDestroyed(bool value) override { _wasDestroyed.SetValue(value); }
    bool IsDestroyed() const override;
    bool PermanentlyBlocked() const override { return _permanentlyBlocked.Value(); }
    void SetPermanentlyBlocked(bool value) override;
    std::shared_ptr<GameActions::IGameAction> StunAction() const override { return _stunAction.Value(); }
    void SetStunAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _stunAction.SetValue(std::move(value));
    }
    bool IsSelected() const override { return _isSelected.Value(); }
    void SetIsSelected(bool value) override { _isSelected.SetValue(value); }
    bool IsBusy() const override { return _isBusy.Value(); }
    void SetIsBusy(bool value) override { _isBusy.SetValue(value); }
    CountryState LastState() const override { return lastState_; }
    CountryState State() const override { return _state.Value(); }
    void SetState(CountryState value) override;
    void DealDamage(float damage) override;

    std::string ToString() const override;

    Quor::MVRP::Model::SingleProperty<float> _maxHitPoints{0.0f};
    Quor::MVRP::Model::SingleProperty<float> _hitPoints{0.0f};
    Quor::MVRP::Model::SingleProperty<bool> _wasDestroyed{false};
    Quor::MVRP::Model::SingleProperty<bool> _permanentlyBlocked{false};
    Quor::MVRP::Model::SingleProperty<CountryState> _state{CountryState::Free};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _stunAction;
    Quor::MVRP::Model::SingleProperty<bool> _isSelected{false};
    Quor::MVRP::Model::SingleProperty<bool> _isBusy{false};

private:
    void BuildSavedEntries(const std::shared_ptr<ActionReferences>& actionReferences);
    static CountryState ReadState(Quor::MVRP::Serialization::ByteArrayConverter& c);

    int graphId_;
    glm::vec3 position_;
    CountryState lastState_ = CountryState::Free;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
};

}  // namespace Quorvel::Countries
