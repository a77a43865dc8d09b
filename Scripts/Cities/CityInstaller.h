#pragma once

#include <memory>
#include <utility>

#include "Cities/CitiesData.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Cities {

// Binds the city kind, the globe's city list and the cities controller (eager). The
// announcer of destroyed cities is taken when the match binds one.
class CityInstaller final : public Quor::DI::IInstaller {
public:
    explicit CityInstaller(std::shared_ptr<CitiesData> data) : data_(std::move(data)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<CitiesData> data_;
};

}  // namespace Quorvel::Cities
