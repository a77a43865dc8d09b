#pragma once

#include <memory>
#include <utility>

#include "Superweapons/TableSuperweaponController.h"
#include "Superweapons/Trident/StageHandlers.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::Trident {

// A superweapon whose use makes a model that goes on by itself through its stages, while the slot
// rebuilds at once. Each model in the storage, new or loaded, has its handler here (made by
// `THandler::Factory`); the aiming circle is read from the table once.
template <class TModel, class THandler>
class StageSuperweaponController : public TableSuperweaponController, public Quor::Reactive::IDisposable {
public:
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<TModel>;

    float EffectRange() const override { return effectRange_; }
    void Dispose() override { handlers_.Dispose(); }

    // The handler of a model, or none.
    THandler* HandlerOf(int modelId) const { return handlers_.Of(modelId); }

protected:
    // `effectRange` in radians.
    StageSuperweaponController(Rockets::WeaponType weapon, Slots slots, const SuperweaponValues& values,
                               float effectRange, const std::shared_ptr<Storage>& storage,
                               typename THandler::Factory handlers)
        : TableSuperweaponController(weapon, std::move(slots), values),
          effectRange_(effectRange),
          handlers_(storage, [make = std::move(handlers)](const auto& model) { return make.Create(model); }) {
    }

private:
    float effectRange_;
    StageHandlers<TModel, THandler> handlers_;
};

}  // namespace Quorvel::Superweapons::Trident
