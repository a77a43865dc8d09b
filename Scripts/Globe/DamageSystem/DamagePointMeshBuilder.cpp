#include "Globe/DamageSystem/DamagePointMeshBuilder.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/FloatToInt.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Countries::DamageSystem {

using Quor::QuorUtilities::Science::RoundHalfToEvenInt;
using Quor::QuorUtilities::Science::VectorMath;
using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::Spherical;
using Utilities::Logging::QuorLog;

namespace {
std::string PointText(const glm::vec3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}
}  // namespace

DamagePointMeshBuilder::DamagePointMeshBuilder(std::shared_ptr<const Globe::IGlobeInfo> globeInfo,
                                               std::shared_ptr<const Globe::ICountryRaycaster> countryLayer)
    : _globeInfo(std::move(globeInfo)), _countryLayer(std::move(countryLayer)) {}

void DamagePointMeshBuilder::GeneratePoints(int pointDensity) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (pointDensity > 0) {
        const float cell = 4.0f * pi / static_cast<float>(pointDensity);
        const int rings = RoundHalfToEvenInt(pi / std::sqrt(cell));
        const float ringStep = pi / static_cast<float>(rings);
        const float radius = _globeInfo->Radius();
        for (int i = 0; i < rings; ++i) {
            const float polar = (static_cast<float>(i) + 0.5f) * pi / static_cast<float>(rings);
            const int count = RoundHalfToEvenInt(std::sin(polar) * 2.0f * pi / (cell / ringStep));
            for (int j = 0; j < count; ++j) {
                AddPoint(Spherical(radius, polar, static_cast<float>(j) * 2.0f * pi / static_cast<float>(count)));
            }
        }
    }
    EnsureEachCountryHasAPoint();
}

void DamagePointMeshBuilder::AddPoint(const Spherical& spherical) {
    const glm::vec3 c = CoordinatesConversions::ToCartesian(spherical);
    const glm::vec3 d = VectorMath::Normalize(c);
    const auto hit = _countryLayer->Raycast(c + d, -d, 2.0f);
    if (!hit || hit->TileIndex < 0) {
        return;  // ocean
    }
    AddPointToMesh(spherical, hit->TileIndex);
}

void DamagePointMeshBuilder::AddPoint(const glm::vec3& point, int countryID) {
    const glm::vec3 d = VectorMath::Normalize(point);
    const auto& tiles = _globeInfo->Tiles();
    const std::string chosen = countryID >= 0 && countryID < static_cast<int>(tiles.size())
                                   ? tiles[static_cast<std::size_t>(countryID)]->Name()
                                   : std::to_string(countryID);
    glm::vec3 placed = point;
    const auto hit = _countryLayer->Raycast(point + 4.0f * d, -d, 8.0f);
    if (hit) {
        if (hit->TileIndex != countryID) {
            const std::string actual = hit->TileIndex >= 0 && hit->TileIndex < static_cast<int>(tiles.size())
                                           ? tiles[static_cast<std::size_t>(hit->TileIndex)]->Name()
                                           : std::to_string(hit->TileIndex);
            QuorLog::Warning(fmt::format("Added point {0} is not over the chosen country {1}. It's actually over {2}",
                                         PointText(point), chosen, actual));
        }
        placed = hit->Point;
    } else {
        QuorLog::Warning(fmt::format("Added point {0} is not over a country {1}", PointText(point), chosen));
    }
    AddPointToMesh(CoordinatesConversions::ToSpherical(placed), countryID);
}

void DamagePointMeshBuilder::AddPointToMesh(const Spherical& spherical, int countryID) {
    _result.Add(spherical, countryID);
    _countriesWithPoints.insert(countryID);
}

void DamagePointMeshBuilder::EnsureEachCountryHasAPoint() {
    const auto& tiles = _globeInfo->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int id = static_cast<int>(i);
        if (!_countriesWithPoints.contains(id)) {
            AddPoint(tiles[i]->WorldPosition(_globeInfo->Position()), id);
        }
    }
}

void DamagePointMeshBuilder::Clear() {
    _countriesWithPoints.clear();
    _result.Clear();
}

}  // namespace Quorvel::Countries::DamageSystem
