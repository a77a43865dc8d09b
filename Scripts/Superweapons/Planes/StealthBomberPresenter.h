#pragma once

#include <memory>

#include "Rockets/Offenders/IOffender.h"
#include "Superweapons/Planes/IStealthView.h"
#include "di/IFactory.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::Planes {

// Keeps a bomber's view in stealth while its outbound leg is the running one (also when it
// already is when the presenter is made) and out of it once the return leg runs.
class StealthBomberPresenter final : public Quor::Reactive::IDisposable {
public:
    using Factory = Quor::DI::IFactory<StealthBomberPresenter, std::shared_ptr<Rockets::Offenders::IOffender>,
                                       std::shared_ptr<IStealthView>>;

    // Without a view (or an offender without its two legs) it does nothing.
    StealthBomberPresenter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender,
                           std::shared_ptr<IStealthView> view);
    ~StealthBomberPresenter() override { Dispose(); }

    void Dispose() override { subscriptions_.Dispose(); }

private:
    std::shared_ptr<IStealthView> view_;
    Quor::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Quorvel::Superweapons::Planes
