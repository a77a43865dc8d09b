#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Globe/WorldAsset.h"

namespace Quorvel::GlobeBuilder {

struct BuildOptions {
    std::filesystem::path Atlas;      // TopoJSON country outlines
    std::filesystem::path Countries;  // source outline -> tile, ISO code, region
    std::filesystem::path Overrides;  // split parts and extra neighbour links
    std::filesystem::path Cities;     // name, population, latitude, longitude
    float Radius = 5.0f;
    int PointDensity = 20000;
    int MinimumPointsPerTile = 8;  // the floor of a tile's damage points, and so of its hit points
    double MaxEdgeDegrees = 1.5;
    float BorderWidth = 0.012f;
};

// Builds the world asset from real outlines; throws std::runtime_error naming what is wrong.
Globe::WorldAsset BuildWorld(const BuildOptions& options);

// The unit direction of a geographic position (degrees): azimuth = longitude, polar = 90 - latitude.
glm::dvec3 DirectionOf(double longitude, double latitude);

}  // namespace Quorvel::GlobeBuilder
