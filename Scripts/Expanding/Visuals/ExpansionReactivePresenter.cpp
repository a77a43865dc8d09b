/*
 * Shows and removes the arrow of an expansion. Binding goes through a chain of checks and leaves
 * arrow_ null when one fails; disposal hands back what binding took from the pool.
 */
#include "Expanding/Visuals/ExpansionReactivePresenter.h"

#include "Expanding/ExpansionModel.h"
#include "Nations/INation.h"

namespace Quorvel::Expanding::Visuals {

void ExpansionReactivePresenter::BindDataSourceImpl(const std::shared_ptr<ExpansionModel>& model) {
    // Without a session there is no description either, and the check below then ends the binding.
    const auto session = session_ ? session_->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    if (!factory_ || !countries_ || !model || !description ||
        model->SuperpowerId() != description->SelectedSuperpower()) {
        return;
    }
    const auto nation = model->ExpandingNation();
    const auto origin = nation ? nation->Country() : nullptr;
    const auto target = countries_->GetCountry(model->TargetCountryId());
    if (!origin || !target) {
        return;
    }
    arrow_ = factory_->Spawn();
    if (arrow_) {
        // Marks the arrow active and tells it its pool; without this, Return would do nothing and
        // the arrow would never go back.
        arrow_->Spawned(factory_.get());
        arrow_->Setup(origin->Position(), target->Position());
    }
}

void ExpansionReactivePresenter::DisposeImpl() {
    if (arrow_) {
        arrow_->Dispose();
        // Clearing the pointer makes a second call do nothing.
        arrow_ = nullptr;
    }
}

}  // namespace Quorvel::Expanding::Visuals
