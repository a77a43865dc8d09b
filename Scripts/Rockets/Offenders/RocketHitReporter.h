#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Bots/Grudges/IGrudge.h"
#include "Cities/CitiesController.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Rockets::Offenders {

// Tells everyone who keeps account of impacts about one.
class IRocketHitReporter {
public:
    virtual ~IRocketHitReporter() = default;
    virtual void RocketHit(const IOffender& offender, const glm::vec3& to) = 0;
};

// The cities around `to`, then every grudge in storage order, then the hit history.
class RocketHitReporter final : public IRocketHitReporter {
public:
    using GrudgeStorage = Quor::MVRP::Storage::IEntitiesStorage<Bots::Grudges::IGrudge>;

    // A match without computer opponents has no grudge storage.
    RocketHitReporter(std::shared_ptr<Cities::CitiesController> cities,
                      std::shared_ptr<GrudgeStorage> grudges,
                      std::shared_ptr<OffendersHitHistoryController> history);

    void RocketHit(const IOffender& offender, const glm::vec3& to) override;

private:
    std::shared_ptr<Cities::CitiesController> cities_;
    std::shared_ptr<GrudgeStorage> grudges_;
    std::shared_ptr<OffendersHitHistoryController> history_;
};

}  // namespace Quorvel::Rockets::Offenders
