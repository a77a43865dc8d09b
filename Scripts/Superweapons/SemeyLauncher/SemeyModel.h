/*
 * Defines the launcher's stored model and the kind that ties it to its interface, presenter and
 * creation data. The kind's MakeModel builds a model from an id and that data, and the aliases at
 * the end name the factory, storage and installer derived from the kind. Launch progress and the
 * action live in observable properties, while the aim and owner are plain values.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/SemeyLauncher/ISemey.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// Saved, in this order: "Start", "Target" (three floats each), "Owner", "ChildrenLaunched" and
// "Action" (the action's id). The launcher and its action dispose each other.
class SemeyModel final : public Quor::MVRP::Serialization::SerializableModel<SemeyModel, ISemey> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // With the defaults the model has no action, owner -1 and both points at the globe's centre.
    explicit SemeyModel(int id = 0, const SemeyData& data = {},
                        const std::shared_ptr<ActionReferences>& actions = nullptr);

    glm::vec3 Start() const override { return start_; }
    glm::vec3 Target() const override { return target_; }
    int Owner() const override { return owner_; }
    int ChildrenLaunched() const override { return _childrenLaunched.Value(); }
    // Stores the value as given, with no range check; the controller raises it by one per child
    // and resumes from the next number.
    void SetChildrenLaunched(int value) override { _childrenLaunched.SetValue(value); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _action.SetValue(std::move(value));
    }

    Quor::MVRP::Model::SingleProperty<int> _childrenLaunched{0};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;

private:
    glm::vec3 start_{0.0f};
    glm::vec3 target_{0.0f};
    // -1 means no owner, matching the default in SemeyData.
    int owner_ = -1;
};

// Headless: the launcher's views bind here when they are shown.
class SemeyReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<SemeyModel> {
public:
    using ReactivePresenter::ReactivePresenter;
    void BindDataSourceImpl(const std::shared_ptr<SemeyModel>&) override {}
};

struct SemeyKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISemey, SemeyModel, SemeyReactivePresenter, SemeyData> {
    // The references are resolved with TryResolve, so a container without them is allowed to yield
    // a model with a null reference factory, as the constructor's default does.
    static std::shared_ptr<SemeyModel> MakeModel(Quor::DI::Container& c, int id, SemeyData data) {
        return std::make_shared<SemeyModel>(id, data, c.TryResolve<SemeyModel::ActionReferences>());
    }
};

namespace Generated {
using SemeyFactory = Quor::MVRP::Installer::ModelKind<SemeyKind>::Factory;
using SemeyStorage = Quor::MVRP::Installer::ModelKind<SemeyKind>::Storage;
using SemeyReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<SemeyKind>::PresenterFactory;
// Binds the launchers' factory, presenter factory and saved storage.
using SemeyInstallerBase = Quor::MVRP::Installer::ModelKind<SemeyKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::SemeyLauncher

// Instantiated once, in SemeyModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::SemeyLauncher::SemeyKind);
