/*
 * Mirrors the numbers on a superpower's effects blackboard into observable properties, so that
 * others can watch a single value instead of the whole board. The constructor copies once and then
 * again whenever the board reports a modified value; the getters read the copies, never the board.
 * NationsController relies on this: it watches the silo capacity and recomputes the capacity of
 * the owner's nations when it changes. The kind definition at the end ties interface, model,
 * presenter and constructor arguments together for the factory, storage and installer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Nations/INation.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superpowers {

// The superpower of a match with what the world reads of it: its catalogue entry, its
// effects blackboard, the silo capacity and rocket levels copied from the blackboard on
// every change, its nations and its capital.
class SuperpowerModel final : public Quor::MVRP::Model::Model<SuperpowerModel, ISuperpower> {
public:
    // Without a blackboard the model makes an empty one, so effects_ is never null and Effects can
    // dereference it unchecked. The catalogue entry gets no such stand-by and may stay null.
    explicit SuperpowerModel(int id = 0, std::shared_ptr<const ISuperpowerData> data = nullptr,
                             std::shared_ptr<EffectsBlackboard> effects = nullptr)
        : Model(id), data_(std::move(data)), effects_(effects ? std::move(effects) : std::make_shared<EffectsBlackboard>()) {
        // Takes over what the board already holds, so the properties are filled before the first
        // change is reported.
        CopyEffects(*effects_);
        effectsChanged_ = effects_->ValueModified().Subscribe([this](EffectsBlackboard& b) { CopyEffects(b); });
        // Registers the addresses of the members, so they must stay in place for the model's whole
        // life. A new property that belongs to the model's data needs its line here.
        RegisterDataStreams({Quor::MVRP::Model::Single("_siloCapacity", &_siloCapacity),
                             Quor::MVRP::Model::Single("_cruiseLevel", &_cruiseLevel),
                             Quor::MVRP::Model::Single("_irbmLevel", &_irbmLevel),
                             Quor::MVRP::Model::Single("_icbmLevel", &_icbmLevel),
                             Quor::MVRP::Model::Single("_capital", &_capital),
                             Quor::MVRP::Model::Collection("_nations", &_nations)});
    }

    const std::shared_ptr<const ISuperpowerData>& StaticData() const override { return data_; }
    EffectsBlackboard& Effects() override { return *effects_; }
    int SiloCapacity() const override { return _siloCapacity.Value(); }
    int CruiseLevel() const override { return _cruiseLevel.Value(); }
    int IRBMLevel() const override { return _irbmLevel.Value(); }
    int ICBMLevel() const override { return _icbmLevel.Value(); }
    NationList& Nations() override { return _nations.Collection(); }
    std::shared_ptr<Nations::INation> Capital() const override { return _capital.Value(); }
    void SetCapital(std::shared_ptr<Nations::INation> value) override { _capital.SetValue(std::move(value)); }

    std::string ToString() const override {
        // Shows the catalogue id, not the model id, and -1 when there is no catalogue entry.
        return "Superpower " + std::to_string(data_ ? data_->SuperpowerId() : -1);
    }

    // These four stay at 0 until the board holds their key.
    Quor::MVRP::Model::SingleProperty<int> _siloCapacity{0};
    Quor::MVRP::Model::SingleProperty<int> _cruiseLevel{0};
    Quor::MVRP::Model::SingleProperty<int> _irbmLevel{0};
    Quor::MVRP::Model::SingleProperty<int> _icbmLevel{0};
    Quor::MVRP::Model::SingleModelProperty<Nations::INation> _capital;
    Quor::MVRP::Model::ModelCollectionProperty<Nations::INation> _nations;

private:
    // Only keys that are present are copied, so a partial blackboard logs nothing.
    void CopyEffects(const EffectsBlackboard& board) {
        // The level keys carry no suffix: "Cruise" feeds _cruiseLevel. All four are copied on each
        // change, whichever value was modified.
        CopyInt(board, "SiloCapacity", _siloCapacity);
        CopyInt(board, "Cruise", _cruiseLevel);
        CopyInt(board, "IRBM", _irbmLevel);
        CopyInt(board, "ICBM", _icbmLevel);
    }
    static void CopyInt(const EffectsBlackboard& board, std::string_view key, Quor::MVRP::Model::SingleProperty<int>& p) {
        // An absent key leaves the property as it was and does not reset it: a capacity of 5 stays
        // 5 if a later board lacks "SiloCapacity".
        if (board.Contains(key)) {
            p.SetValue(board.Get<std::int32_t>(key));
        }
    }

    std::shared_ptr<const ISuperpowerData> data_;
    std::shared_ptr<EffectsBlackboard> effects_;
    // Declared last and therefore destroyed first, before the board and the properties its handler
    // writes through this.
    Quor::Reactive::Subscription effectsChanged_;
};

using SuperpowerReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<SuperpowerModel>;

// The types after the presenter match the constructor's parameters after the id, in the same
// order; changing one side means changing the other.
struct SuperpowerKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISuperpower, SuperpowerModel, SuperpowerReactivePresenter,
                                                 std::shared_ptr<const ISuperpowerData>, std::shared_ptr<EffectsBlackboard>> {};

namespace Generated {
using SuperpowerFactory = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Factory;
using SuperpowerStorage = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Storage;
using SuperpowerInstallerBase = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superpowers

// Instantiated once, in SuperpowerModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superpowers::SuperpowerKind);
