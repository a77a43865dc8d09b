#include "Globe/CountryInfo.h"

namespace Quorvel::Globe {

CountryInfo::CountryInfo(CountryInfoData data)
    : data_(std::move(data)), chileFactor_(ComputeChileFactor(data_.TileMesh)) {}

float CountryInfo::ComputeChileFactor(const Procedural::MeshData& mesh) {
    const auto [low, high] = mesh.Bounds();
    const float w = high.y - low.y;
    const float h = high.z - low.z;
    if (w > h) {
        return 1.0f - h / w;
    }
    // A mesh without extent has no shape to speak of (0/0).
    return h > 0.0f ? 1.0f - w / h : 0.0f;
}

}  // namespace Quorvel::Globe
