/*
 * Turns a TopoJSON atlas and three CSV tables into a WorldAsset in one pass. Outlines are first
 * assigned to tiles, arcs used by two tiles become neighbour edges, then each tile's polygons are
 * merged, meshed and bordered, and damage points and cities are placed over the finished tiles.
 * The tiles sit in a map by ISO code, and a tile's place in that map is its graph id: the edges
 * and the order of asset.Tiles both rest on it, so no tile may be added once the ids are given
 * out. Outlines stay lists of integer arc references until they are meshed, which keeps matching
 * exact. Bad input throws, so no half-built asset is returned.
 */
#include "globe-builder/WorldBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Globe/DamageSystem/DamagePointMeshBuilder.h"
#include "Globe/TileFrame.h"
#include "Globe/TileMeshRaycaster.h"
#include "Procedural/GlobeVisualGenerator.h"
#include "globe-builder/CsvTable.h"
#include "globe-builder/SphereMesher.h"
#include "globe-builder/TopoJson.h"

namespace Quorvel::GlobeBuilder {

namespace {

using Ring = std::vector<glm::dvec3>;

// Rings repeats the rings of Polygons in one flat list, and BuildWorld fills both together.
// MergePolygons counts arc uses over Rings and hands back Polygons when no arc is shared, so the
// two must stay in step.
struct TileSpec {
    std::string Name;
    std::string Iso;
    Globe::GlobeRegion Region = Globe::GlobeRegion::None;
    std::vector<Topology::Ring> Rings;        // every ring of every polygon, as arc references
    std::vector<Topology::Polygon> Polygons;  // the polygons as the source gives them
};

// One "split" row of the overrides: the polygon of the source outline whose outer ring contains
// Lon, Lat goes to the tile Iso, not to the source's own tile.
struct Split {
    double Lon, Lat;
    std::string Tile, Iso;
    Globe::GlobeRegion Region;
};

// The whole text must be a number: from_chars skips no leading blanks and stops at the first
// character it can't use, so "12x", "1,5", " 3" and an empty field all throw. It also ignores the
// locale, so the decimal sign is a point everywhere.
double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number: " + text);
    }
    return value;
}

Globe::GlobeRegion Region(const std::string& text) {
    const auto region = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Globe::GlobeRegion>(text);
    if (!region) {
        throw std::runtime_error("unknown region " + text);
    }
    return *region;
}

// The reference points into the row, so it lives no longer than the table. A short row throws here
// instead of being read past its end.
const std::string& Field(const std::vector<std::string>& row, std::size_t index) {
    if (index >= row.size()) {
        throw std::runtime_error("a table row has too few fields");
    }
    return row[index];
}

// The points of a ring of arcs, each joint once, without the closing point.
Ring RingPoints(const Topology& topology, const Topology::Ring& refs) {
    Ring ring;
    for (const int ref : refs) {
        const auto& arc = topology.Arcs[static_cast<std::size_t>(Topology::ArcIndex(ref))];
        const std::size_t n = arc.Lon.size();
        // Runs n - 1 times and leaves out the arc's last point in the direction of travel, because
        // the next arc begins with it. With n = 4 a forward arc gives points 0, 1, 2 and a
        // backward one 3, 2, 1.
        for (std::size_t k = 1; k < n; ++k) {
            const std::size_t i = ref >= 0 ? k - 1 : n - k;
            ring.push_back(DirectionOf(arc.Lon[i], arc.Lat[i]));
        }
    }
    return ring;
}

// Uses the quantized integers, so two arcs that meet compare exactly equal, which computed degrees
// would not promise. A backward arc starts at its last stored point.
std::pair<long long, long long> ArcStart(const Topology& topology, int ref) {
    const auto& arc = topology.Arcs[static_cast<std::size_t>(Topology::ArcIndex(ref))];
    return ref >= 0 ? std::pair{arc.X.front(), arc.Y.front()} : std::pair{arc.X.back(), arc.Y.back()};
}

// An arc ends where the same arc run backwards starts. For ref 5, ~5 is -6, whose index is again
// 5, and the negative sign makes ArcStart take the back point.
std::pair<long long, long long> ArcEnd(const Topology& topology, int ref) {
    return ArcStart(topology, ~ref);
}

// Polygons of a tile whose sources share arcs: the shared arcs go, the rest are chained again.
std::vector<Topology::Polygon> MergePolygons(const Topology& topology, const TileSpec& tile,
                                             double exteriorSign) {
    // Counted over the whole tile: an arc used twice lies between two of its own polygons and
    // becomes an inner line once they are merged.
    std::map<int, int> uses;
    for (const auto& ring : tile.Rings) {
        for (const int ref : ring) {
            ++uses[Topology::ArcIndex(ref)];
        }
    }
    std::vector<int> open;
    std::size_t total = 0;
    for (const auto& ring : tile.Rings) {
        total += ring.size();
        for (const int ref : ring) {
            // Both uses of a shared arc are dropped, so the arcs left are the ones on the merged
            // outline, still with their directions.
            if (uses[Topology::ArcIndex(ref)] == 1) {
                open.push_back(ref);
            }
        }
    }
    if (open.size() == total) {
        return tile.Polygons;  // nothing shared: the source's polygons as they are
    }
    // A multimap, because several arcs may start at one point where the outline touches itself.
    std::multimap<std::pair<long long, long long>, int> byStart;
    for (const int ref : open) {
        byStart.emplace(ArcStart(topology, ref), ref);
    }
    std::vector<Topology::Ring> rings;
    // Each round takes one remaining arc and follows ends to starts until it is back at the first
    // point. Arcs are erased as they are taken, so the loop ends; a single arc that closes on
    // itself is a ring at once.
    while (!byStart.empty()) {
        auto first = byStart.begin();
        Topology::Ring ring{first->second};
        const auto start = first->first;
        byStart.erase(first);
        auto end = ArcEnd(topology, ring.back());
        while (end != start) {
            const auto next = byStart.find(end);
            if (next == byStart.end()) {
                throw std::runtime_error("the merged outline of " + tile.Name + " does not close");
            }
            ring.push_back(next->second);
            byStart.erase(next);
            end = ArcEnd(topology, ring.back());
        }
        rings.push_back(std::move(ring));
    }
    std::vector<Topology::Polygon> polygons;
    std::vector<Topology::Ring> holes;
    for (auto& ring : rings) {
        // The arcs kept their direction, so a merged outer ring still turns the way exteriorSign
        // says and a hole turns the other way. Holes wait in a list of their own because their
        // outer ring may come later in rings.
        const double orientation = SphereMesher::Orientation(RingPoints(topology, ring));
        if ((orientation > 0) == (exteriorSign > 0)) {
            polygons.push_back({{std::move(ring)}});
        } else {
            holes.push_back(std::move(ring));
        }
    }
    for (auto& hole : holes) {
        // The hole goes to the first polygon whose outer ring contains its first point; other
        // holes are not looked at.
        const glm::dvec3 probe = RingPoints(topology, hole).front();
        const auto owner = std::find_if(polygons.begin(), polygons.end(), [&](const Topology::Polygon& p) {
            return SphereMesher::Contains(RingPoints(topology, p.Rings.front()), probe);
        });
        if (owner == polygons.end()) {
            throw std::runtime_error("a hole of " + tile.Name + " lies in no part of it");
        }
        owner->Rings.push_back(std::move(hole));
    }
    return polygons;
}

// The area of the flat triangle through the corners, not of the curved one, which is enough for
// comparing and weighting. The corners (1,0,0), (0,1,0), (0,0,1) give a cross product of (1,1,1)
// and so about 0.866, where the curved area is about 1.571.
double TriangleArea(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    return glm::length(glm::cross(b - a, c - a)) / 2.0;
}

// Each edge and the sphere's centre span a plane, and p must lie on the inner side of all three; a
// point on an edge counts as inside. The corners must be in the order that makes dot(cross(a, b),
// c) positive, or inner points fail. For the X, Y and Z axes the test comes down to p having no
// negative coordinate.
bool InSphericalTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    return glm::dot(glm::cross(a, b), p) >= 0 && glm::dot(glm::cross(b, c), p) >= 0 &&
           glm::dot(glm::cross(c, a), p) >= 0;
}

// A direction inside the largest part of the tile: the part's area centroid when it lies on
// the part, otherwise the centre of the part's largest triangle.
glm::dvec3 InteriorDirection(const std::vector<SphereMesh>& parts) {
    // Needs at least one part, since the largest is used without a check. Starting from -1 lets
    // even a part of zero area be chosen.
    const SphereMesh* largest = nullptr;
    double largestArea = -1;
    for (const auto& part : parts) {
        double area = 0;
        for (const auto& t : part.Triangles) {
            area += TriangleArea(part.Vertices[static_cast<std::size_t>(t[0])],
                                 part.Vertices[static_cast<std::size_t>(t[1])],
                                 part.Vertices[static_cast<std::size_t>(t[2])]);
        }
        if (area > largestArea) {
            largestArea = area;
            largest = &part;
        }
    }
    glm::dvec3 sum(0.0);
    glm::dvec3 biggest(0.0);
    double biggestArea = -1;
    for (const auto& t : largest->Triangles) {
        const auto& a = largest->Vertices[static_cast<std::size_t>(t[0])];
        const auto& b = largest->Vertices[static_cast<std::size_t>(t[1])];
        const auto& c = largest->Vertices[static_cast<std::size_t>(t[2])];
        const double area = TriangleArea(a, b, c);
        // The corner sum is three times the triangle's centroid; the factor is the same for all
        // triangles and drops out when the sum is normalized.
        sum += (a + b + c) * area;
        if (area > biggestArea) {
            biggestArea = area;
            biggest = a + b + c;
        }
    }
    const glm::dvec3 centroid = glm::normalize(sum);
    // The centroid of a crescent or of a part with a hole can fall outside it, so it counts only
    // if some triangle holds it. The corner sum of the largest triangle, normalized, lies within
    // that triangle.
    for (const auto& t : largest->Triangles) {
        if (InSphericalTriangle(centroid, largest->Vertices[static_cast<std::size_t>(t[0])],
                                largest->Vertices[static_cast<std::size_t>(t[1])],
                                largest->Vertices[static_cast<std::size_t>(t[2])])) {
            return centroid;
        }
    }
    return glm::normalize(biggest);
}

}  // namespace

// The Y axis runs through the north pole. Longitude 0, latitude 0 gives (1,0,0), longitude 90 on
// the equator (0,0,1), and latitude 90 gives (0,1,0) up to rounding.
glm::dvec3 DirectionOf(double longitude, double latitude) {
    const double polar = (90.0 - latitude) * std::numbers::pi / 180.0;
    const double azimuth = longitude * std::numbers::pi / 180.0;
    return {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
}

Globe::WorldAsset BuildWorld(const BuildOptions& options) {
    const Topology topology = Topology::Load(options.Atlas);

    // Which tile each source outline belongs to.
    const CsvTable countries = CsvTable::Load(options.Countries);
    const std::size_t cSource = countries.Column("Source"), cTile = countries.Column("Tile"),
                      cIso = countries.Column("ISO"), cRegion = countries.Column("Region");
    std::unordered_map<std::string, std::string> sourceToIso;
    std::map<std::string, TileSpec> tiles;  // by ISO code: the graph-id order
    for (const auto& row : countries.Rows) {
        const std::string& iso = Field(row, cIso);
        // A "-" row still records its source, so the loop over the features can tell an outline
        // left out on purpose from one the table doesn't name, which throws.
        if (Field(row, cTile) == "-") {
            sourceToIso[Field(row, cSource)] = "";
            continue;
        }
        sourceToIso[Field(row, cSource)] = iso;
        // Several sources may share an ISO code and so form one tile; the last row's name and
        // region stand.
        auto& tile = tiles[iso];
        tile.Name = Field(row, cTile);
        tile.Iso = iso;
        tile.Region = Region(Field(row, cRegion));
    }

    const CsvTable overrides = CsvTable::Load(options.Overrides);
    std::multimap<std::string, Split> splits;
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<std::pair<std::string, std::string>> unlinks;
    for (const auto& row : overrides.Rows) {
        const std::string& kind = Field(row, 0);
        if (kind == "split") {
            // The fields are source outline, longitude, latitude, tile name, ISO code and region,
            // taken by position. One source may have several such rows.
            splits.emplace(Field(row, 1), Split{Number(Field(row, 2)), Number(Field(row, 3)), Field(row, 4),
                                                Field(row, 5), Region(Field(row, 6))});
        } else if (kind == "link") {
            links.emplace_back(Field(row, 1), Field(row, 2));
        } else if (kind == "unlink") {
            unlinks.emplace_back(Field(row, 1), Field(row, 2));
        } else {
            throw std::runtime_error("unknown override " + kind);
        }
    }

    // Exterior rings of the source run one way round; the merge needs to know which.
    double exteriorSign = 0;
    for (const auto& feature : topology.Features) {
        if (!sourceToIso.contains(feature.Name)) {
            throw std::runtime_error("no tile is given for the outline " + feature.Name);
        }
        const std::string& iso = sourceToIso.at(feature.Name);
        if (iso.empty()) {
            continue;
        }
        for (const auto& polygon : feature.Polygons) {
            const Ring outer = RingPoints(topology, polygon.Rings.front());
            // Zero means not yet known: the first outline in use sets the sign for all tiles.
            if (exteriorSign == 0) {
                exteriorSign = SphereMesher::Orientation(outer);
            }
            std::string target = iso;
            const auto [from, to] = splits.equal_range(feature.Name);
            for (auto it = from; it != to; ++it) {
                if (SphereMesher::Contains(outer, DirectionOf(it->second.Lon, it->second.Lat))) {
                    // The index operator makes the tile if the countries table has none. A tile
                    // that already exists keeps its name and region and just gains the polygon.
                    auto& split = tiles[it->second.Iso];
                    if (split.Iso.empty()) {
                        split.Name = it->second.Tile;
                        split.Iso = it->second.Iso;
                        split.Region = it->second.Region;
                    }
                    // When two split points lie in the same outer ring, the later one wins.
                    target = it->second.Iso;
                }
            }
            auto& tile = tiles.at(target);
            tile.Polygons.push_back(polygon);
            tile.Rings.insert(tile.Rings.end(), polygon.Rings.begin(), polygon.Rings.end());
        }
    }

    // The pointers stay good because a map doesn't move its elements and no tile is added or
    // removed from here on. Ids follow the sorted codes: AT, DE, FR would be 0, 1, 2.
    std::vector<TileSpec*> order;
    std::unordered_map<std::string, int> graphIds;
    for (auto& [iso, tile] : tiles) {
        // Happens when no outline in the atlas leads to the tile, or when splits moved all its
        // polygons elsewhere.
        if (tile.Polygons.empty()) {
            throw std::runtime_error("the tile " + iso + " has no outline");
        }
        graphIds[iso] = static_cast<int>(order.size());
        order.push_back(&tile);
    }

    // Neighbours: tiles that share an arc of their outlines, then the authored links.
    std::vector<std::set<int>> arcTiles(topology.Arcs.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        for (const auto& ring : order[t]->Rings) {
            for (const int ref : ring) {
                // A set, so a tile that uses an arc twice, between two of its own polygons, is
                // entered once and never borders itself.
                arcTiles[static_cast<std::size_t>(Topology::ArcIndex(ref))].insert(static_cast<int>(t));
            }
        }
    }
    std::set<std::pair<int, int>> borders;
    for (const auto& users : arcTiles) {
        // The ids come in rising order, so each pair has its smaller id first, as edgeOf also
        // gives it. Users 2, 5, 7 give (2,5), (2,7) and (5,7).
        for (auto a = users.begin(); a != users.end(); ++a) {
            for (auto b = std::next(a); b != users.end(); ++b) {
                borders.emplace(*a, *b);
            }
        }
    }
    // The smaller id comes first, so a row finds its border whichever way round it names the
    // tiles: ids 7 and 2 give (2,7). The pair is returned by value because minmax itself yields
    // references.
    const auto edgeOf = [&](const std::string& kind, const std::string& a, const std::string& b) {
        if (!graphIds.contains(a) || !graphIds.contains(b)) {
            throw std::runtime_error("the " + kind + " " + a + " " + b + " names an unknown tile");
        }
        return std::pair<int, int>(std::minmax(graphIds.at(a), graphIds.at(b)));
    };
    // Must come before the borders are copied into the asset, or the removed edges would stay
    // there.
    for (const auto& [a, b] : unlinks) {
        if (borders.erase(edgeOf("unlink", a, b)) == 0) {
            throw std::runtime_error("the unlink " + a + " " + b + " is not a land border");
        }
    }
    Globe::WorldAsset asset;
    asset.Radius = options.Radius;
    asset.NeighbourEdges.assign(borders.begin(), borders.end());
    for (const auto& [a, b] : links) {
        const std::pair<int, int> edge = edgeOf("link", a, b);
        // The insert both checks and records the edge, so a link given twice, in either order,
        // throws as well.
        if (!borders.insert(edge).second) {
            throw std::runtime_error("the link " + a + " " + b + " is already a land border");
        }
        asset.NeighbourEdges.push_back(edge);
    }
    // Counted after the links are in, so an island without a land border passes once it has a
    // link.
    std::vector<int> degree(order.size(), 0);
    for (const auto& [a, b] : asset.NeighbourEdges) {
        ++degree[static_cast<std::size_t>(a)];
        ++degree[static_cast<std::size_t>(b)];
    }
    for (std::size_t t = 0; t < order.size(); ++t) {
        if (degree[t] == 0) {
            throw std::runtime_error("the tile " + order[t]->Name + " has no neighbour; add a link");
        }
    }

    // Tile meshes on the sphere, in each tile's own frame.
    const double maxEdge = options.MaxEdgeDegrees * std::numbers::pi / 180.0;
    // Tiles are appended in graph-id order, so an index into asset.Tiles is the id that
    // NeighbourEdges uses.
    for (TileSpec* spec : order) {
        std::vector<SphereMesh> parts;
        for (const auto& polygon : MergePolygons(topology, *spec, exteriorSign)) {
            std::vector<Ring> holes;
            for (std::size_t r = 1; r < polygon.Rings.size(); ++r) {
                holes.push_back(RingPoints(topology, polygon.Rings[r]));
            }
            // Mesh is given points alone, so the tile's name is put in front of its error here.
            try {
                parts.push_back(
                    SphereMesher::Mesh(RingPoints(topology, polygon.Rings.front()), holes, maxEdge));
                if (std::getenv("QUORVEL_GLOBE_DEBUG")) {
                    fmt::print(stderr, "{} part: {} ring points, {} holes -> {} triangles\n", spec->Name,
                               polygon.Rings.front().size(), holes.size(), parts.back().Triangles.size());
                }
            } catch (const std::exception& error) {
                throw std::runtime_error(spec->Name + ": " + error.what());
            }
        }
        Globe::CountryInfoData tile;
        tile.Name = spec->Name;
        tile.IsoCode = spec->Iso;
        tile.Region = spec->Region;
        const glm::dvec3 inside = InteriorDirection(parts);
        tile.Transform = Globe::TileFrame::At(glm::vec3(inside), options.Radius);
        for (const auto& part : parts) {
            // Each part numbers its vertices from 0, so its triangles are shifted by what is
            // already in the tile. After a part of 100 vertices, triangle (0,1,2) becomes
            // (100,101,102).
            const int base = static_cast<int>(tile.TileMesh.Vertices.size());
            for (const auto& v : part.Vertices) {
                tile.TileMesh.Vertices.push_back(
                    Globe::TileFrame::ToLocal(tile.Transform, glm::vec3(v) * options.Radius));
            }
            for (const auto& t : part.Triangles) {
                tile.TileMesh.Triangles.insert(tile.TileMesh.Triangles.end(),
                                               {base + t[0], base + t[1], base + t[2]});
            }
        }
        // Takes the joined mesh in the tile's own frame, so it has to follow the loop over the
        // parts.
        const auto border =
            Procedural::GlobeVisualGenerator::GenerateBorder(tile.TileMesh, tile.Name, options.BorderWidth);
        if (!border) {
            throw std::runtime_error("the border of " + tile.Name + " cannot be built");
        }
        tile.BorderMesh = *border;
        asset.Tiles.push_back(std::move(tile));
    }

    // Damage points over the tiles, then the cities, each of which must stand on land.
    const auto globe = asset.CreateGlobeInfo();
    const auto raycaster = std::make_shared<Globe::TileMeshRaycaster>(*globe);
    Countries::DamageSystem::DamagePointMeshBuilder points(globe, raycaster);
    points.GeneratePoints(options.PointDensity);
    points.EnsureEachCountryHasPoints(options.MinimumPointsPerTile, options.PointDensity);
    asset.DamagePoints = points.Result().Points();

    const CsvTable cities = CsvTable::Load(options.Cities);
    const std::size_t cName = cities.Column("Name"), cPopulation = cities.Column("Population"),
                      cLatitude = cities.Column("Latitude"), cLongitude = cities.Column("Longitude");
    // Collects the names so that one run reports all misplaced cities, not just the first.
    std::string offLand;
    for (const auto& row : cities.Rows) {
        const glm::vec3 direction(DirectionOf(Number(Field(row, cLongitude)), Number(Field(row, cLatitude))));
        // The ray starts 1 above the surface and runs 2 towards the centre, from 6 to 4 for a
        // radius of 5. It has to reach below the sphere because the flat triangles sag slightly
        // under it.
        if (!raycaster->Raycast(direction * (options.Radius + 1.0f), -direction, 2.0f)) {
            offLand += " " + Field(row, cName);
        }
        // The position is in globe space, not in a tile's frame, and the cast drops a fraction of
        // the population. A city off land is added too, but the throw below then discards the
        // asset.
        asset.Cities.push_back({"Tabellenblatt1/" + Field(row, cName),
                                static_cast<int>(Number(Field(row, cPopulation))),
                                direction * options.Radius});
    }
    if (!offLand.empty()) {
        throw std::runtime_error("these cities stand on no tile:" + offLand);
    }
    return asset;
}

}  // namespace Quorvel::GlobeBuilder
