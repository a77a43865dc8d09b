/*
 * Loads a TopoJSON file into shared border arcs and named features whose rings are lists of arc
 * references. Arcs are decoded first, because each reference is checked against their number while
 * the features are read. Missing keys, unknown geometry types and bad references all end the load
 * with an exception, so no partial topology is returned.
 */
#include "globe-builder/TopoJson.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Quorvel::GlobeBuilder {

namespace {

Topology::Polygon ReadPolygon(const nlohmann::json& rings, std::size_t arcCount) {
    Topology::Polygon polygon;
    for (const auto& ring : rings) {
        Topology::Ring refs;
        for (const auto& ref : ring) {
            // The sign is kept in the stored reference: in TopoJSON a negative one means the arc
            // is run backwards, -1 being arc 0 reversed.
            const int r = ref.get<int>();
            if (static_cast<std::size_t>(Topology::ArcIndex(r)) >= arcCount) {
                throw std::runtime_error("an outline refers to a missing arc");
            }
            refs.push_back(r);
        }
        polygon.Rings.push_back(std::move(refs));
    }
    return polygon;
}

}  // namespace

Topology Topology::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    const nlohmann::json json = nlohmann::json::parse(file);
    const auto& transform = json.at("transform");
    const double sx = transform.at("scale").at(0).get<double>();
    const double sy = transform.at("scale").at(1).get<double>();
    const double tx = transform.at("translate").at(0).get<double>();
    const double ty = transform.at("translate").at(1).get<double>();

    Topology topology;
    for (const auto& arcJson : json.at("arcs")) {
        Arc arc;
        // Points are stored as steps from the previous one, restarting at zero for each arc:
        // (10,20), (3,-5) decodes to (10,20), (13,15). Summing integers keeps the grid positions
        // exact.
        long long x = 0;
        long long y = 0;
        for (const auto& delta : arcJson) {
            x += delta.at(0).get<long long>();
            y += delta.at(1).get<long long>();
            arc.X.push_back(x);
            arc.Y.push_back(y);
            // Scale and translate turn grid steps into degrees: with scale 0.5 and translate -180,
            // x = 10 is longitude -175.
            arc.Lon.push_back(static_cast<double>(x) * sx + tx);
            arc.Lat.push_back(static_cast<double>(y) * sy + ty);
        }
        if (arc.X.size() < 2) {
            throw std::runtime_error("an arc has fewer than two points");
        }
        topology.Arcs.push_back(std::move(arc));
    }
    for (const auto& geometry : json.at("objects").at("countries").at("geometries")) {
        Feature feature;
        feature.Name = geometry.at("properties").at("name").get<std::string>();
        const std::string type = geometry.at("type").get<std::string>();
        if (type == "Polygon") {
            feature.Polygons.push_back(ReadPolygon(geometry.at("arcs"), topology.Arcs.size()));
        } else if (type == "MultiPolygon") {
            // A MultiPolygon nests its rings one level deeper, with one list of rings for each
            // polygon.
            for (const auto& polygon : geometry.at("arcs")) {
                feature.Polygons.push_back(ReadPolygon(polygon, topology.Arcs.size()));
            }
        } else {
            throw std::runtime_error("unexpected geometry " + type + " for " + feature.Name);
        }
        topology.Features.push_back(std::move(feature));
    }
    return topology;
}

}  // namespace Quorvel::GlobeBuilder
