#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "FixtureGlobe.h"
#include "Globe/DamageSystem/DamagePointMesh.h"
#include "Globe/DamageSystem/DamagePointMeshBuilder.h"
#include "Globe/DamageSystem/DamagePointMeshExtensions.h"
#include "Globe/TileMeshRaycaster.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace {

using namespace Quorvel::Countries::DamageSystem;
using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::Spherical;
using Quorvel::Testing::FixtureGlobe;
constexpr float Pi = std::numbers::pi_v<float>;

TEST(DamagePointMesh, RangeIsStrictAndInListOrder) {
    DamagePointMesh mesh;
    mesh.Add({5, Pi / 2, 0.0f}, 1);
    mesh.Add({5, Pi / 2, 0.3f}, 2);
    mesh.Add({5, Pi / 2, -0.1f}, 1);
    mesh.Add({5, Pi / 2, 1.0f}, 3);
    std::vector<DamagePointDistance> found{DamagePointDistance()};
    // A blast centred exactly on a point contains it (no NaN from the arc cosine).
    mesh.GetInRangeNonAlloc({5, 0, 0}, 0.2f, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Point.CountryId, 1);
    EXPECT_EQ(found[0].AngleDistance, 0.0f);
    EXPECT_NEAR(found[1].AngleDistance, 0.1f, 1e-5f);

    // A point exactly at the angular radius is outside.
    const Spherical centre = CoordinatesConversions::ToSpherical({5, 0, 0});
    const float exact = Quor::QuorUtilities::Science::Coordinates::SphericalMath::LawOfCosinesAngle(
        mesh.Points()[1].Position, centre);
    mesh.GetInRangeNonAlloc({5, 0, 0}, exact, found);
    EXPECT_EQ(found.size(), 2u);
    mesh.GetInRangeNonAlloc({5, 0, 0}, std::nextafter(exact, 1.0f), found);
    EXPECT_EQ(found.size(), 3u);

    // Too small a blast between the points finds nothing; only directions matter.
    mesh.GetInRangeNonAlloc({0.5f * std::cos(0.6f), 0, 0.5f * std::sin(0.6f)}, 0.05f, found);
    EXPECT_TRUE(found.empty());

    std::unordered_set<int> countries{42};
    DamagePointMeshExtensions::GetCountriesAffected(mesh, {50, 0, 0}, 0.35f, countries);
    EXPECT_EQ(countries, (std::unordered_set<int>{1, 2}));
}

TEST(DamagePointMesh, RangeScanAgreesWithTheExactAngleEverywhere) {
    using Quor::QuorUtilities::Science::Coordinates::SphericalMath;
    DamagePointMesh mesh;
    std::uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 2000; ++i) {
        mesh.Add({5, std::acos(1 - 2 * next()), (next() * 2 - 1) * Pi}, i % 7);
    }
    std::vector<DamagePointDistance> found;
    for (int q = 0; q < 100; ++q) {
        // Half the queries sit exactly on a point.
        const Spherical centre = q % 2 ? mesh.Points()[static_cast<std::size_t>(q * 13)].Position
                                       : Spherical(3, std::acos(1 - 2 * next()), (next() * 2 - 1) * Pi);
        for (const float radius : {0.0f, 1e-3f, 0.05f, 0.5f, 2.0f, Pi, 4.0f}) {
            mesh.GetInRangeNonAlloc(CoordinatesConversions::ToCartesian(centre), radius, found);
            const Spherical asked =
                CoordinatesConversions::ToSpherical(CoordinatesConversions::ToCartesian(centre));
            std::size_t k = 0;
            for (const auto& point : mesh.Points()) {
                const float angle = SphericalMath::LawOfCosinesAngle(point.Position, asked);
                if (angle < radius) {
                    ASSERT_LT(k, found.size());
                    EXPECT_EQ(found[k].AngleDistance, angle);
                    ++k;
                }
            }
            EXPECT_EQ(k, found.size()) << "radius " << radius;
        }
    }
}

// The points a blast reaches, by the exact angle, over the whole list in order.
std::vector<std::pair<std::size_t, float>> ScanEveryPoint(const DamagePointMesh& mesh,
                                                          const glm::vec3& centre, float radius) {
    using Quor::QuorUtilities::Science::Coordinates::SphericalMath;
    const Spherical asked = CoordinatesConversions::ToSpherical(centre);
    std::vector<std::pair<std::size_t, float>> found;
    for (std::size_t i = 0; i < mesh.Points().size(); ++i) {
        const float angle = SphericalMath::LawOfCosinesAngle(mesh.Points()[i].Position, asked);
        if (angle < radius) {
            found.emplace_back(i, angle);
        }
    }
    return found;
}

// A range query finds what the scan of every point finds, in list order, around the poles and
// the antimeridian, for blasts from none to wider than the sphere, before and after the mesh
// changes.
TEST(DamagePointMesh, RangeQueryMatchesTheScanOfEveryPoint) {
    DamagePointMesh mesh;
    // A lattice with rows on the poles and columns on the antimeridian, added column by column
    // so that the list order is not the order of latitude.
    for (int column = 0; column <= 72; ++column) {
        for (int row = 0; row <= 36; ++row) {
            mesh.Add({5, Pi * static_cast<float>(row) / 36.0f,
                      -Pi + 2.0f * Pi * static_cast<float>(column) / 72.0f},
                     (row + column) % 9);
        }
    }
    mesh.Add({5, 0.0f, 2.5f}, 20);                // the north pole once more, another azimuth
    mesh.Add({5, 1.2f, 100.0f * Pi + 0.3f}, 21);  // an azimuth far outside its range
    mesh.Add({5, -0.4f, 0.5f}, 22);               // a negative polar angle
    mesh.Add({0, 0.0f, 0.0f}, 23);                // the centre of the globe

    const auto at = [](float polar, float azimuth) {
        return CoordinatesConversions::ToCartesian({3, polar, azimuth});
    };
    const std::vector<std::pair<const char*, glm::vec3>> centres{
        {"north pole", {0, 2, 0}},
        {"south pole", {0, -7, 0}},
        {"near the north pole", at(0.04f, 1.0f)},
        {"near the south pole", at(Pi - 0.07f, -2.0f)},
        {"on the antimeridian", {-4, 0, 0}},
        {"just east of the antimeridian", at(1.0f, -Pi + 0.01f)},
        {"just west of the antimeridian", at(2.0f, Pi - 0.02f)},
        {"on a lattice point", at(Pi * 10.0f / 36.0f, -Pi + 2.0f * Pi * 30.0f / 72.0f)},
        {"between lattice points", at(1.3f, 0.77f)},
        {"the globe's centre", {0, 0, 0}},
    };
    const std::vector<float> radii{0.0f, -1.0f, 1e-3f, 0.0349f, 0.0873f, 0.21f, 0.5f, 0.99f, 1.0f, Pi, 4.0f};

    std::vector<DamagePointDistance> found;
    const auto compare = [&](const DamagePointMesh& mesh, const char* when) {
        for (const auto& [name, centre] : centres) {
            // Besides the table, radii that just reach a point: one on a cell's edge is found.
            std::vector<float> reaching = radii;
            for (const auto& [index, angle] : ScanEveryPoint(mesh, centre, 1.0f)) {
                if (index % 7 == 0) {
                    reaching.push_back(std::nextafter(angle, 2.0f));
                }
            }
            for (const float radius : reaching) {
                mesh.GetInRangeNonAlloc(centre, radius, found);
                const auto expected = ScanEveryPoint(mesh, centre, radius);
                ASSERT_EQ(found.size(), expected.size()) << when << ", " << name << ", radius " << radius;
                for (std::size_t k = 0; k < expected.size(); ++k) {
                    const auto& point = mesh.Points()[expected[k].first];
                    EXPECT_EQ(found[k].Point.CountryId, point.CountryId) << when << ", " << name << ", " << k;
                    EXPECT_TRUE(found[k].Point.Position.Equals(point.Position))
                        << when << ", " << name << ", " << k;
                    EXPECT_EQ(found[k].AngleDistance, expected[k].second)
                        << when << ", " << name << ", " << k;
                }
            }
        }
    };
    compare(mesh, "as built");
    ASSERT_FALSE(ScanEveryPoint(mesh, {0, 2, 0}, 0.1f).empty());

    mesh.Remove({5, 0.0f, 2.5f});
    mesh.Add({5, 0.02f, 0.1f}, 24);
    mesh.RemoveAt(0);
    mesh.RemoveAt(500);
    compare(mesh, "after removals");
    compare(DamagePointMesh(mesh.Points()), "loaded");

    mesh.Clear();
    compare(mesh, "cleared");
    mesh.Add({5, Pi / 2, Pi}, 25);
    compare(mesh, "refilled");
}

TEST(DamagePointMesh, CountsFollowAddRemoveAndRebuild) {
    DamagePointMesh mesh;
    mesh.Add({5, 1, 1}, 7);
    mesh.Add({5, 1, 1.0000001f}, 7);
    mesh.Add({5, 2, 1}, 8);
    DamagePointMeshExtensions::Add(mesh, CoordinatesConversions::ToCartesian({5, 2.5f, 1}), 8);
    EXPECT_EQ(mesh.GetCountryPointCount(7), 2);
    EXPECT_EQ(mesh.GetCountryPointCount(8), 2);
    EXPECT_THROW((void)mesh.GetCountryPointCount(9), std::out_of_range);

    mesh.Remove({5, 1, 1});  // both near-equal points go
    EXPECT_EQ(mesh.Points().size(), 2u);
    EXPECT_EQ(mesh.GetCountryPointCount(7), 0);  // stays in the map at 0
    mesh.RemoveAt(0);
    EXPECT_EQ(mesh.GetCountryPointCount(8), 1);
    EXPECT_THROW(mesh.RemoveAt(5), std::out_of_range);

    const DamagePointMesh loaded(mesh.Points());
    EXPECT_EQ(loaded.GetCountryPointCount(8), 1);
    EXPECT_THROW((void)loaded.GetCountryPointCount(7), std::out_of_range);
    mesh.Clear();
    EXPECT_TRUE(mesh.Points().empty());
    EXPECT_THROW((void)mesh.GetCountryPointCount(8), std::out_of_range);
}

TEST(DamagePointMesh, NearestPointEarliestWinsATie) {
    DamagePointMesh mesh;
    EXPECT_THROW((void)mesh.GetNearestPointTo({1, 1, 1}), std::out_of_range);
    mesh.Add({5, Pi / 2, 0.5f}, 3);
    mesh.Add({5, Pi / 2, 0.2f}, 1);
    mesh.Add({5, Pi / 2, -0.2f}, 2);
    EXPECT_EQ(mesh.GetNearestPointTo({1, Pi / 2, 0}).CountryId, 1);
    EXPECT_EQ(mesh.GetNearestPointTo({1, Pi / 2, -0.3f}).CountryId, 2);
}

TEST(DamagePointMeshBuilder, EveryPointLiesOnItsTileAndEveryTileHasPoints) {
    Quorvel::Testing::CapturingLog log;
    const auto asset = FixtureGlobe::Create(400);
    const DamagePointMesh mesh(asset.DamagePoints);
    // The octahedron covers the sphere: every generated point lands on land.
    EXPECT_NEAR(static_cast<float>(mesh.Points().size()), 400.0f, 40.0f);
    for (const auto& point : mesh.Points()) {
        const glm::vec3 p = CoordinatesConversions::ToCartesian(point.Position);
        const glm::vec3 signs = FixtureGlobe::OctantSigns(point.CountryId);
        EXPECT_GE(p.x * signs.x, -1e-4f);
        EXPECT_GE(p.y * signs.y, -1e-4f);
        EXPECT_GE(p.z * signs.z, -1e-4f);
        EXPECT_FLOAT_EQ(point.Position.Radius, FixtureGlobe::Radius);
    }
    for (int t = 0; t < FixtureGlobe::TileCount; ++t) {
        EXPECT_GT(mesh.GetCountryPointCount(t), 30);
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST(DamagePointMeshBuilder, RingsRoundHalvesToEvenAndSparseMeshesGetForcedPoints) {
    Quorvel::Testing::CapturingLog log;
    const auto asset = FixtureGlobe::Create(4);
    // N = 4: cell = pi, rings = R(sqrt(pi)) = 2, each ring R(sin(pi/4) * 2pi / (pi / (pi/2))) = R(2.22) = 2.
    EXPECT_EQ(asset.DamagePoints.size(), 4u + 4u);  // then the four octants without a point get one
    const DamagePointMesh mesh(asset.DamagePoints);
    for (int t = 0; t < FixtureGlobe::TileCount; ++t) {
        EXPECT_GE(mesh.GetCountryPointCount(t), 1);
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST(DamagePointMeshBuilder, TilesBelowTheFloorGetAFinerLatticeOfTheirOwn) {
    Quorvel::Testing::CapturingLog log;
    const auto asset = FixtureGlobe::Create(0);
    auto globe = asset.CreateGlobeInfo();
    const auto land = std::make_shared<Quorvel::Globe::TileMeshRaycaster>(*globe);

    // Four points over the sphere leave each octant one: every one is raised to the floor, its
    // points spread over it and none left where the coarse lattice put it.
    DamagePointMeshBuilder sparse(globe, land);
    sparse.GeneratePoints(4);
    const auto coarse = sparse.Result().Points();
    sparse.EnsureEachCountryHasPoints(6, 4);
    const auto& points = sparse.Result().Points();
    for (int t = 0; t < FixtureGlobe::TileCount; ++t) {
        EXPECT_GE(sparse.Result().GetCountryPointCount(t), 6) << t;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = CoordinatesConversions::ToCartesian(points[i].Position);
        const auto hit = land->Raycast(p + glm::normalize(p), -glm::normalize(p), 2.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->TileIndex, points[i].CountryId);
        EXPECT_FLOAT_EQ(points[i].Position.Radius, FixtureGlobe::Radius);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(glm::distance(p, CoordinatesConversions::ToCartesian(points[j].Position)), 0.5f)
                << i << " " << j;
        }
        for (const auto& old : coarse) {
            EXPECT_GT(glm::distance(p, CoordinatesConversions::ToCartesian(old.Position)), 1e-3f);
        }
    }

    // Tiles already at the floor keep their points as they are.
    DamagePointMeshBuilder dense(globe, land);
    dense.GeneratePoints(400);
    const auto before = dense.Result().Points();
    dense.EnsureEachCountryHasPoints(6, 400);
    ASSERT_EQ(dense.Result().Points().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(dense.Result().Points()[i].CountryId, before[i].CountryId);
        EXPECT_TRUE(dense.Result().Points()[i].Position.Equals(before[i].Position));
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST(DamagePointMeshBuilder, ForcedPointsWarnWhenOffTheirTile) {
    Quorvel::Testing::CapturingLog log;
    const auto asset = FixtureGlobe::Create(0);
    auto globe = asset.CreateGlobeInfo();
    DamagePointMeshBuilder builder(globe, std::make_shared<Quorvel::Globe::TileMeshRaycaster>(*globe));
    builder.AddPoint(glm::vec3(1, 1, 1), 3);  // over octant 0
    EXPECT_TRUE(log.Contains(
        "Added point (1.00, 1.00, 1.00) is not over the chosen country Octant3. It's actually over Octant0"));
    // Moved onto the tile surface, but kept for the chosen country.
    const auto& point = builder.Result().Points().back();
    EXPECT_EQ(point.CountryId, 3);
    EXPECT_NEAR(point.Position.Radius, FixtureGlobe::Radius, 0.05f);

    struct NoTiles : Quorvel::Globe::ICountryRaycaster {
        std::optional<Quorvel::Globe::CountryHit> Raycast(const glm::vec3&, const glm::vec3&,
                                                          float) const override {
            return std::nullopt;
        }
    };
    DamagePointMeshBuilder ocean(globe, std::make_shared<NoTiles>());
    ocean.GeneratePoints(100);
    EXPECT_EQ(ocean.Result().Points().size(), 8u);  // only the forced points, each kept where it was
    EXPECT_TRUE(log.Contains("Added point (2.89, 2.89, 2.89) is not over a country Octant0"));
    ocean.Clear();
    EXPECT_TRUE(ocean.Result().Points().empty());
}

}  // namespace
