#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel::GlobeBuilder {

// A TopoJSON topology of country outlines: shared arcs and the polygons made of them.
struct Topology {
    struct Arc {
        std::vector<long long> X, Y;   // quantized positions, for exact matching of end points
        std::vector<double> Lon, Lat;  // degrees
    };
    // A ring is a list of arc references: i is arc i forwards, ~i (negative) arc i backwards.
    using Ring = std::vector<int>;
    struct Polygon {
        std::vector<Ring> Rings;  // the first is the outer ring, the others holes
    };
    struct Feature {
        std::string Name;
        std::vector<Polygon> Polygons;
    };

    std::vector<Arc> Arcs;
    std::vector<Feature> Features;

    // Reads the object "countries" of a quantized topology file; throws std::runtime_error.
    static Topology Load(const std::filesystem::path& path);

    static int ArcIndex(int ref) { return ref >= 0 ? ref : ~ref; }
};

}  // namespace Quorvel::GlobeBuilder
