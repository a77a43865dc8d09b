#pragma once

#include "GameActions/GlobeActionPayload.h"
#include "GameActions/IActionCommand.h"

namespace Quorvel::GameActions {

// A command aimed at a point on the globe whose executability others may refresh.
class IGlobeActionCommand : public IActionCommand<GlobeActionPayload> {
public:
    virtual void NotifyCanExecuteChanged() = 0;
};

}  // namespace Quorvel::GameActions
