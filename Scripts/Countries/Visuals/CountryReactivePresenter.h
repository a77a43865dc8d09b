#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "Countries/CountryModel.h"
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Countries/Visuals/INationOwners.h"
#include "Countries/Visuals/TileView.h"
#include "Game/Session/ISession.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Countries::Visuals {

// Plays the looping sound over a stunned country at a world position; disposing it stops it.
using CobaltSoundFactory = std::function<std::shared_ptr<Quor::Reactive::IDisposable>(const glm::vec3&)>;

// Binds one country to its tile view: the state's look, the busy darkening and the selection
// (left alone while the country is stunned by cobalt), and the cobalt sound. The busy look
// shows on the player's own nations, and on every nation once the player has the status
// colouring research. Without a view (a world without the globe scene) it binds nothing.
class CountryReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<CountryModel> {
public:
    struct Collaborators {
        std::shared_ptr<const Globe::ICountriesViewRepository> Views;
        std::shared_ptr<const INationOwners> Nations;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        CobaltSoundFactory CobaltSound;
    };

    CountryReactivePresenter(const std::shared_ptr<CountryModel>& model, Collaborators collaborators);

    void BindDataSourceImpl(const std::shared_ptr<CountryModel>& model) override;

    // Builds presenters from the services of a match's scope (the collaborators it lacks stay empty).
    static std::shared_ptr<CountryReactivePresenter> Make(Quor::DI::Container& container,
                                                          const std::shared_ptr<CountryModel>& model);

protected:
    void DisposeImpl() override;

private:
    void UpdateViewState(bool busy, bool selected, bool stunned);
    bool DetailsAvailable() const;
    void StartCobaltSound();
    void StopCobaltSound();

    std::shared_ptr<TileView> view_;
    std::shared_ptr<const INationOwners> nationsStorage_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowersStorage_;
    CobaltSoundFactory cobaltSoundFactory_;
    int playerSuperpowerId_ = -1;
    int graphId_ = -1;
    std::shared_ptr<Quor::Reactive::IDisposable> cobaltSfx_;
};

}  // namespace Quorvel::Countries::Visuals
