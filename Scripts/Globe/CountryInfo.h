#pragma once

#include <string>

#include "Globe/ICountryInfo.h"

namespace Quorvel::Globe {

struct CountryInfoData {
    std::string Name;
    std::string IsoCode;
    GlobeRegion Region = GlobeRegion::None;
    TilePose Transform;
    glm::vec3 ArsenalLocator{0.0f};
    Procedural::MeshData TileMesh;
    Procedural::RuntimeMesh BorderMesh;
};

class CountryInfo final : public ICountryInfo {
public:
    // Computes ChileFactor from the mesh's footprint.
    explicit CountryInfo(CountryInfoData data);

    const std::string& Name() const override { return data_.Name; }
    const std::string& IsoCode() const override { return data_.IsoCode; }
    const TilePose& Transform() const override { return data_.Transform; }
    const glm::vec3& ArsenalLocator() const override { return data_.ArsenalLocator; }
    const Procedural::MeshData& TileMesh() const override { return data_.TileMesh; }
    const Procedural::RuntimeMesh& BorderMesh() const override { return data_.BorderMesh; }
    float ChileFactor() const override { return chileFactor_; }
    GlobeRegion Region() const override { return data_.Region; }

    const CountryInfoData& Data() const { return data_; }

    // 0 for a square footprint, towards 1 for a long thin one: from the extents along the
    // mesh's local Y (w) and Z (h), 1 - h/w when w > h, else 1 - w/h.
    static float ComputeChileFactor(const Procedural::MeshData& mesh);

private:
    CountryInfoData data_;
    float chileFactor_;
};

}  // namespace Quorvel::Globe
