/*
 * Spreads candidate points over the globe in rings, casts a short ray inwards at each and stores
 * those that hit a tile in result_. The points added here pass through AddPointToMesh, which also
 * marks the country in countriesWithPoints_; the two passes that top up sparse tiles read that
 * set, so the set and the mesh have to change together. GeneratePoints does not clear first, so a
 * second call adds to the points already there unless Clear runs in between.
 */
#include "Globe/DamageSystem/DamagePointMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "Globe/TileFrame.h"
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

constexpr float Pi = std::numbers::pi_v<float>;

std::string PointText(const glm::vec3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

// The rings of about pointDensity evenly spaced points: visit(polar, azimuth) for each point of
// every ring whose polar angle lies in [polarMin, polarMax].
template <typename Visit>
void ForEachLatticePoint(int pointDensity, float polarMin, float polarMax, Visit visit) {
    // On the unit sphere each point gets an area of 4 Pi / pointDensity, and rings lie about the
    // square root of that area apart. For pointDensity 100 the area is 0.126, giving 9 rings; the
    // equator ring holds 17 points, the ring nearest a pole 3, and the whole lattice 99.
    const float cell = 4.0f * Pi / static_cast<float>(pointDensity);
    const int rings = RoundHalfToEvenInt(Pi / std::sqrt(cell));
    const float ringStep = Pi / static_cast<float>(rings);
    for (int i = 0; i < rings; ++i) {
        // The half step keeps rings off the poles, where the sine and so the point count would be
        // 0.
        const float polar = (static_cast<float>(i) + 0.5f) * Pi / static_cast<float>(rings);
        // Skipping leaves the other rings as they are, so a narrow band yields exactly the points
        // the full lattice has there.
        if (polar < polarMin || polar > polarMax) {
            continue;
        }
        const int count = RoundHalfToEvenInt(std::sin(polar) * 2.0f * Pi / (cell / ringStep));
        for (int j = 0; j < count; ++j) {
            visit(polar, static_cast<float>(j) * 2.0f * Pi / static_cast<float>(count));
        }
    }
}

// Finer lattices are tried up to this many times the base spacing over.
constexpr int MaxLatticeRefinement = 64;

}  // namespace

DamagePointMeshBuilder::DamagePointMeshBuilder(std::shared_ptr<const Globe::IGlobeInfo> globeInfo,
                                               std::shared_ptr<const Globe::ICountryRaycaster> countryLayer)
    : globeInfo_(std::move(globeInfo)), countryLayer_(std::move(countryLayer)) {}

void DamagePointMeshBuilder::GeneratePoints(int pointDensity) {
    if (pointDensity > 0) {
        const float radius = globeInfo_->Radius();
        ForEachLatticePoint(pointDensity, 0.0f, Pi,
                            [&](float polar, float azimuth) { AddPoint(Spherical(radius, polar, azimuth)); });
    }
    // Runs for a pointDensity of 0 or less too; on an empty mesh each tile then gets just its one
    // forced point.
    EnsureEachCountryHasAPoint();
}

void DamagePointMeshBuilder::AddPoint(const Spherical& spherical) {
    const int tile = TileUnder(spherical);
    if (tile >= 0) {
        AddPointToMesh(spherical, tile);
    }
}

int DamagePointMeshBuilder::TileUnder(const Spherical& spherical) const {
    const glm::vec3 c = CoordinatesConversions::ToCartesian(spherical);
    const glm::vec3 d = VectorMath::Normalize(c);
    // Starts one unit outside the point and runs two units inwards, so a tile surface up to one
    // unit above or below the sphere is found.
    const auto hit = countryLayer_->Raycast(c + d, -d, 2.0f);
    return hit ? hit->TileIndex : -1;  // no hit: ocean
}

// The caller's countryID is stored whatever the ray finds: another tile or none only logs a
// warning. A hit moves the point to the surface, even that of another tile; without one it stays
// where it was given.
void DamagePointMeshBuilder::AddPoint(const glm::vec3& point, int countryID) {
    const glm::vec3 d = VectorMath::Normalize(point);
    const auto& tiles = globeInfo_->Tiles();
    const std::string chosen = countryID >= 0 && countryID < static_cast<int>(tiles.size())
                                   ? tiles[static_cast<std::size_t>(countryID)]->Name()
                                   : std::to_string(countryID);
    glm::vec3 placed = point;
    const auto hit = countryLayer_->Raycast(point + 4.0f * d, -d, 8.0f);
    if (hit) {
        if (hit->TileIndex != countryID) {
            const std::string actual = hit->TileIndex >= 0 && hit->TileIndex < static_cast<int>(tiles.size())
                                           ? tiles[static_cast<std::size_t>(hit->TileIndex)]->Name()
                                           : std::to_string(hit->TileIndex);
            QuorLog::Warning(
                fmt::format("Added point {0} is not over the chosen country {1}. It's actually over {2}",
                            PointText(point), chosen, actual));
        }
        placed = hit->Point;
    } else {
        QuorLog::Warning(fmt::format("Added point {0} is not over a country {1}", PointText(point), chosen));
    }
    AddPointToMesh(CoordinatesConversions::ToSpherical(placed), countryID);
}

// The set must hold the id of each country with points, because EnsureEachCountryHasPoints trusts
// it before asking for a count.
void DamagePointMeshBuilder::AddPointToMesh(const Spherical& spherical, int countryID) {
    result_.Add(spherical, countryID);
    countriesWithPoints_.insert(countryID);
}

void DamagePointMeshBuilder::EnsureEachCountryHasAPoint() {
    const auto& tiles = globeInfo_->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int id = static_cast<int>(i);
        if (!countriesWithPoints_.contains(id)) {
            AddPoint(tiles[i]->WorldPosition(globeInfo_->Position()), id);
        }
    }
}

void DamagePointMeshBuilder::EnsureEachCountryHasPoints(int minimum, int pointDensity) {
    const auto& tiles = globeInfo_->Tiles();
    const float radius = globeInfo_->Radius();
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        const int id = static_cast<int>(t);
        // GetCountryPointCount throws for a country without points, hence the check of the set
        // first.
        const int had = countriesWithPoints_.contains(id) ? result_.GetCountryPointCount(id) : 0;
        if (had >= minimum || pointDensity <= 0) {
            continue;
        }
        // Only lattice points in the cap round the tile's centre that holds all its corners can
        // fall on it (a cap narrower than a hemisphere holds everything between its corners).
        const auto& tile = *tiles[t];
        const glm::vec3 centre = VectorMath::Normalize(tile.Transform().LocalPosition);
        float cosCap = 1.0f;
        for (const auto& v : tile.TileMesh().Vertices) {
            cosCap = std::min(
                cosCap,
                glm::dot(centre, VectorMath::Normalize(Globe::TileFrame::ToWorld(tile.Transform(), v))));
        }
        // With every corner less than 90 degrees from the centre, the cap is the widest corner
        // angle plus a small margin for rounding: a cosine of 0.5 gives 1.047 + 0.001 radians.
        // Otherwise the whole sphere is searched.
        const float cap = cosCap > 0.0f ? std::acos(cosCap) + 1e-3f : Pi;
        const float centrePolar = CoordinatesConversions::ToSpherical(centre).Polar;
        std::vector<Spherical> finer;
        // Each try starts from an empty list, so points of two lattices never mix. A base of 1000
        // is tried at 4000, then 9000, and so on until the tile holds enough.
        for (int k = 2; k <= MaxLatticeRefinement && static_cast<int>(finer.size()) < minimum; ++k) {
            finer.clear();
            const float minCos = std::cos(cap);
            ForEachLatticePoint(
                pointDensity * k * k, centrePolar - cap, centrePolar + cap, [&](float polar, float azimuth) {
                    const Spherical point(radius, polar, azimuth);
                    // The ring band limits only the polar angle, so this cheap test drops points
                    // at far azimuths before the costlier ray cast.
                    if (glm::dot(VectorMath::Normalize(CoordinatesConversions::ToCartesian(point)), centre) >=
                            minCos &&
                        TileUnder(point) == id) {
                        finer.push_back(point);
                    }
                });
        }
        // If no lattice reached the minimum, the last one still replaces the old points when it
        // holds more: with 3 points, a minimum of 5 and 4 found, the 4 are taken.
        if (static_cast<int>(finer.size()) <= had) {
            QuorLog::Warning(fmt::format("Country {0} keeps {1} damage points, fewer than {2}", tile.Name(),
                                         had, minimum));
            continue;
        }
        const auto& points = result_.Points();
        // Goes from the end so that the gap closed by a removal does not shift indices still to be
        // checked.
        for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
            if (points[static_cast<std::size_t>(i)].CountryId == id) {
                result_.RemoveAt(i);
            }
        }
        for (const auto& point : finer) {
            AddPointToMesh(point, id);
        }
    }
}

void DamagePointMeshBuilder::Clear() {
    countriesWithPoints_.clear();
    result_.Clear();
}

}  // namespace Quorvel::Countries::DamageSystem
