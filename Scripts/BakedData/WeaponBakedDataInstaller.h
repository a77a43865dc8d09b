#pragma once

#include <vector>

#include "BakedData/WeaponBakedData.h"
#include "di/IInstaller.h"

namespace Quorvel::BakedData {

// Binds WeaponBakedDataProvider (eager, under its interface and itself) and every baked asset as an
// instance, in order, so that the provider receives all of them.
class WeaponBakedDataInstaller final : public Quor::DI::IInstaller {
public:
    explicit WeaponBakedDataInstaller(std::vector<WeaponBakedData> bakedData)
        : bakedData_(std::move(bakedData)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::vector<WeaponBakedData> bakedData_;
};

}  // namespace Quorvel::BakedData
