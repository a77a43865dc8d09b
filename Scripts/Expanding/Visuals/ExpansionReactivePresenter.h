#pragma once

#include <memory>

#include "Countries/ICountryController.h"
#include "Expanding/Visuals/ExpansionView.h"
#include "Game/Session/ISession.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Expanding {
class ExpansionModel;
}

namespace Quorvel::Expanding::Visuals {

// Draws the local player's expansion as an arrow from the expanding nation's country to the
// target; other superpowers' expansions get none. The arrow goes back when the expansion ends.
class ExpansionReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<ExpansionModel> {
public:
    ExpansionReactivePresenter(
        const std::shared_ptr<ExpansionModel>& model, std::shared_ptr<ExpansionView::Factory> factory,
        std::shared_ptr<Countries::ICountryController> countries,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session)
        : ReactivePresenter(model),
          factory_(std::move(factory)),
          countries_(std::move(countries)),
          session_(std::move(session)) {}

    void BindDataSourceImpl(const std::shared_ptr<ExpansionModel>& model) override;
    ExpansionView* Arrow() const { return arrow_; }

protected:
    void DisposeImpl() override;

private:
    std::shared_ptr<ExpansionView::Factory> factory_;
    std::shared_ptr<Countries::ICountryController> countries_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session_;
    ExpansionView* arrow_ = nullptr;
};

}  // namespace Quorvel::Expanding::Visuals
