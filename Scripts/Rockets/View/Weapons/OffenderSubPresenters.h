#pragma once

#include <memory>

#include "Rockets/Offenders/IOffender.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Rockets::View {

class RocketView;

// What some offenders show beyond their flying view (the bomber's stealth look), made when the
// view is: the features that own those looks bind it. None for an offender that shows nothing more.
class IOffenderSubPresenterProvider {
public:
    virtual ~IOffenderSubPresenterProvider() = default;
    virtual std::shared_ptr<Quor::Reactive::IDisposable> CreateSubPresenter(
        const std::shared_ptr<Offenders::IOffender>& offender, RocketView& view) = 0;
};

}  // namespace Quorvel::Rockets::View
