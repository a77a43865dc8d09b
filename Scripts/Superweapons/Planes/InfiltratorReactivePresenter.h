#pragma once

#include <map>
#include <memory>

#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "Superweapons/Planes/IPodView.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::Planes {

// Shows every infiltrator pod on the ground, from its drop until its record leaves the storage
// (pods rebuilt from a saved match included). Without a view factory it shows nothing.
class InfiltratorReactivePresenter final : public Quor::Reactive::IDisposable {
public:
    using PodStorage = Quor::MVRP::Storage::IEntitiesStorage<SpatialTargetActions::ISpatialTargetAction>;

    InfiltratorReactivePresenter(const std::shared_ptr<PodStorage>& pods,
                                 std::shared_ptr<IPodViewFactory> views);
    ~InfiltratorReactivePresenter() override { Dispose(); }

    void Dispose() override;
    std::size_t ShownPods() const { return views_.size(); }

private:
    std::shared_ptr<IPodViewFactory> factory_;
    // By the pod record's id.
    std::map<int, std::shared_ptr<IPodView>> views_;
    Quor::Reactive::CompositeDisposable storage_;
};

}  // namespace Quorvel::Superweapons::Planes
