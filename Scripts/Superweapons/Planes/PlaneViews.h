#pragma once

#include <memory>

#include "Rockets/View/Weapons/OffenderSubPresenters.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/Planes/IPodView.h"
#include "Superweapons/Planes/StealthBomberPresenter.h"

namespace Quorvel::Superweapons::Planes {

// The planes' looks on the weapon views: pods from the pods' pool of the weapon views, and the
// bomber's stealth presenter over the stealth look of its view.
class PodViewFactory final : public IPodViewFactory {
public:
    explicit PodViewFactory(std::shared_ptr<Rockets::View::WeaponViewRepository> views)
        : views_(std::move(views)) {}
    std::shared_ptr<IPodView> Create() override;

private:
    std::shared_ptr<Rockets::View::WeaponViewRepository> views_;
};

class PlaneSubPresenters final : public Rockets::View::IOffenderSubPresenterProvider {
public:
    explicit PlaneSubPresenters(std::shared_ptr<StealthBomberPresenter::Factory> stealth)
        : stealth_(std::move(stealth)) {}
    std::shared_ptr<Quor::Reactive::IDisposable> CreateSubPresenter(
        const std::shared_ptr<Rockets::Offenders::IOffender>& offender,
        Rockets::View::RocketView& view) override;

private:
    std::shared_ptr<StealthBomberPresenter::Factory> stealth_;
};

}  // namespace Quorvel::Superweapons::Planes
