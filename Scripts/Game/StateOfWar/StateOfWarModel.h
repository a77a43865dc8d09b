#pragma once

#include "Game/StateOfWar/IStateOfWar.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Game::StateOfWar {

// The peace flags of a match ("IsPeacePossible", "IsDemilitarization").
class StateOfWarModel final : public Quor::MVRP::Model::Model<StateOfWarModel, IStateOfWar> {
public:
    explicit StateOfWarModel(int id = 0) : Model(id) {
        RegisterDataStreams({Quor::MVRP::Model::Single("_isPeacePossible", &_isPeacePossible),
                             Quor::MVRP::Model::Single("_isDemilitarization", &_isDemilitarization)});
    }

    bool IsPeacePossible() const override { return _isPeacePossible.Value(); }
    void SetIsPeacePossible(bool value) override {
        _isPeacePossible.SetValue(value);
        if (!value) {
            _isDemilitarization.SetValue(false);
        }
    }
    bool IsDemilitarization() const override { return _isDemilitarization.Value(); }
    void SetIsDemilitarization(bool value) override { _isDemilitarization.SetValue(value); }

    Quor::MVRP::Model::SingleProperty<bool> _isPeacePossible{true};
    Quor::MVRP::Model::SingleProperty<bool> _isDemilitarization{false};
};

using StateOfWarReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<StateOfWarModel>;

struct StateOfWarKind
    : Quor::MVRP::Installer::ModelKindDefinition<IStateOfWar, StateOfWarModel, StateOfWarReactivePresenter> {};

namespace Generated {
using StateOfWarFactory = Quor::MVRP::Installer::ModelKind<StateOfWarKind>::Factory;
using StateOfWarInstallerBase = Quor::MVRP::Installer::ModelKind<StateOfWarKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Game::StateOfWar

// Instantiated once, in StateOfWarModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::StateOfWar::StateOfWarKind);
