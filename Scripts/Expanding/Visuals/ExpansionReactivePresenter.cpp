#include "Expanding/Visuals/ExpansionReactivePresenter.h"

#include "Expanding/ExpansionModel.h"
#include "Nations/INation.h"

namespace Quorvel::Expanding::Visuals {

void ExpansionReactivePresenter::BindDataSourceImpl(const std::shared_ptr<ExpansionModel>& model) {
    const auto session = _session ? _session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    if (!_factory || !_countries || !model || !description || model->SuperpowerId() != description->SelectedSuperpower()) {
        return;
    }
    const auto nation = model->ExpandingNation();
    const auto origin = nation ? nation->Country() : nullptr;
    const auto target = _countries->GetCountry(model->TargetCountryId());
    if (!origin || !target) {
        return;
    }
    _arrow = _factory->Spawn();
    if (_arrow) {
        _arrow->Spawned(_factory.get());
        _arrow->Setup(origin->Position(), target->Position());
    }
}

void ExpansionReactivePresenter::DisposeImpl() {
    if (_arrow) {
        _arrow->Dispose();
        _arrow = nullptr;
    }
}

}  // namespace Quorvel::Expanding::Visuals
