/*
 * Drives the model, presenter and storage framework with two tiny kinds. A unit's presenter writes
 * its binding and its disposal to an EventTrail shared with the test, so the order of events
 * across several units can be checked in one list. Strength changes don't reach the trail: they
 * arrive through the model's property and overwrite the presenter's lastStrength.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mvrp/Model/Model.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/EntitiesStorage.h"
#include "mvrp/Storage/SingletonEntityStorage.h"

// Small model kinds for framework tests: a unit with a presenter that records what it
// sees, and a singleton match.
namespace Quorvel::Testing {

using Quor::MVRP::Model::IModel;
using Quor::MVRP::Model::Model;
using Quor::MVRP::Model::Single;
using Quor::MVRP::Model::SingleProperty;

// Shared trail of what presenters and observers did, in order.
struct EventTrail {
    std::vector<std::string> events;
    void Add(std::string e) { events.push_back(std::move(e)); }
};

class ITestUnit : public IModel {
public:
    virtual int Strength() const = 0;
    virtual void SetStrength(int value) = 0;
};

class TestUnitModel final : public Model<TestUnitModel, ITestUnit> {
public:
    explicit TestUnitModel(int id = 0, int strength = 0) : Model(id), _strength(strength) {
        // Runs in the constructor body because _strength must already hold its starting value when
        // its address is handed over.
        RegisterDataStreams({Single("_strength", &_strength)});
    }
    int Strength() const override { return _strength.Value(); }
    void SetStrength(int value) override { _strength.SetValue(value); }

    SingleProperty<int> _strength;
};

class TestUnitPresenter final : public Quor::MVRP::Presenter::ReactivePresenter<TestUnitModel> {
public:
    TestUnitPresenter(std::shared_ptr<TestUnitModel> model, std::shared_ptr<EventTrail> trail)
        : ReactivePresenter(std::move(model)), trail_(std::move(trail)) {}

    // A null trail is allowed and records nothing; the strength subscription is made either way.
    void BindDataSourceImpl(const std::shared_ptr<TestUnitModel>& model) override {
        if (trail_) {
            trail_->Add("bind " + std::to_string(model->Id()));
        }
        // The callback writes through this, so it must not outlive the presenter; Subscriptions()
        // takes the handle.
        Subscriptions().Add(model->_strength.Subscribe([this](int v) { lastStrength = v; }));
    }
    // Stays -1 until the callback first runs, which tells "nothing received" apart from the
    // default strength of 0.
    int lastStrength = -1;

protected:
    // Reads the id through model_, so with a trail present the model must still be set here.
    void DisposeImpl() override {
        if (trail_) {
            trail_->Add("presenter disposed " + std::to_string(model_->Id()));
        }
    }

private:
    std::shared_ptr<EventTrail> trail_;
};

using TestUnitPresenterFactory =
    Quor::MVRP::Presenter::ReactivePresenterFactory<TestUnitModel, TestUnitPresenter>;
using TestUnitStorage = Quor::MVRP::Storage::EntitiesStorage<ITestUnit, TestUnitModel, TestUnitPresenter>;

inline std::shared_ptr<TestUnitPresenterFactory> MakeTestUnitPresenterFactory(
    std::shared_ptr<EventTrail> trail) {
    // Captures the trail by value: the factory shares ownership of it, and presenters from one
    // factory append to the same list.
    return std::make_shared<TestUnitPresenterFactory>([trail](const std::shared_ptr<TestUnitModel>& m) {
        return std::make_shared<TestUnitPresenter>(m, trail);
    });
}

class ITestMatch : public IModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;
};

class TestMatchModel final : public Model<TestMatchModel, ITestMatch> {
public:
    explicit TestMatchModel(int id = 0) : Model(id) { RegisterDataStreams({}); }
};

using TestMatchPresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<TestMatchModel>;
using TestMatchStorage =
    Quor::MVRP::Storage::SingletonEntityStorage<ITestMatch, TestMatchModel, TestMatchPresenter>;

}  // namespace Quorvel::Testing
