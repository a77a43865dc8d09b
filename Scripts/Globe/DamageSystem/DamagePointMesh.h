#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Globe/DamageSystem/DamagePointGrid.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Countries::DamageSystem {

class DamagePointMesh final : public IDamagePointMesh {
public:
    DamagePointMesh() = default;
    // A mesh over stored points, with the per-country counts rebuilt.
    explicit DamagePointMesh(std::vector<DamagePoint> points);

    void GetInRangeNonAlloc(const glm::vec3& position, float angleRadius,
                            std::vector<DamagePointDistance>& damagePoints) const override;
    int GetCountryPointCount(int countryID) const override;
    DamagePoint GetNearestPointTo(
        const Quor::QuorUtilities::Science::Coordinates::Spherical& point) const override;
    void Add(const Quor::QuorUtilities::Science::Coordinates::Spherical& point, int countryID) override;
    void Remove(const Quor::QuorUtilities::Science::Coordinates::Spherical& point) override;
    void RemoveAt(int index) override;
    void Clear() override;
    const std::vector<DamagePoint>& Points() const override { return damagePoints_; }

    // Recounts the points per country and refiles them (after the stored list was loaded).
    void RebuildCounts();

private:
    std::vector<DamagePoint> damagePoints_;
    // Per point, parallel to damagePoints_: its latitude terms and unit direction, so a range
    // scan rejects far points by a dot product and runs the exact angle only near the centre.
    struct Cached {
        Quor::QuorUtilities::Science::Coordinates::SphericalMath::Direction Direction;
        glm::vec3 Unit;
    };
    static Cached Cache(const Quor::QuorUtilities::Science::Coordinates::Spherical& position);
    // Files the point at this index in the grid.
    void File(std::size_t index);
    void RefileAll();
    std::vector<Cached> directions_;
    // The points by where they lie, so that a blast tests only those near it.
    DamagePointGrid grid_;
    // The points a query found, by index, before they are put in list order (main thread only).
    mutable std::vector<std::pair<std::uint32_t, float>> found_;
    std::unordered_map<int, int> countryPointCount_;
};

}  // namespace Quorvel::Countries::DamageSystem
