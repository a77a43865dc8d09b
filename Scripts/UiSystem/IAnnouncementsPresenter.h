#pragma once

#include "reactive/IDisposable.h"

namespace Quorvel::UiSystem {

// The in-game banners; disposing it clears the queued and shown banners.
class IAnnouncementsPresenter : public Quor::Reactive::IDisposable {};

}  // namespace Quorvel::UiSystem
