/*
 * Buckets directions on the unit sphere into a fixed layout of cells and works out which of them a
 * spherical cap can touch. The constructor lays the cells out once, and Add files each point by
 * its polar angle from +Y and its azimuth from atan2(z, x). A query first asks Span for the bands
 * and the azimuth width, then SectorSpan for the sectors of each band, unless the cap holds a
 * pole. Filing and querying must keep using the same angles and band limits, or a query would miss
 * points.
 */
#include "Globe/DamageSystem/DamagePointGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::Countries::DamageSystem {

namespace {
// Bands of 3 degrees: about as wide as the smallest blast.
constexpr int Bands = 60;
constexpr double Pi = std::numbers::pi;
constexpr double BandHeight = Pi / Bands;

int BandOf(double polar) {
    return std::clamp(static_cast<int>(std::floor(polar / BandHeight)), 0, Bands - 1);
}
}  // namespace

DamagePointGrid::DamagePointGrid() {
    bandStart_.reserve(Bands + 1);
    int cells = 0;
    for (int band = 0; band < Bands; ++band) {
        bandStart_.push_back(cells);
        const double middle = (band + 0.5) * BandHeight;
        // A band's sector count shrinks with the sine of its middle angle: 120 * sin(88.5°) rounds
        // up to 120 next to the equator, 120 * sin(1.5°) to 4 at a pole.
        cells += std::max(1, static_cast<int>(std::ceil(2.0 * Bands * std::sin(middle))));
    }
    bandStart_.push_back(cells);
    cells_.resize(static_cast<std::size_t>(cells));
}

int DamagePointGrid::CellOf(const glm::vec3& unit) const {
    const double x = unit.x;
    const double y = unit.y;
    const double z = unit.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    const int band = BandOf(std::acos(std::clamp(y / length, -1.0, 1.0)));
    const int first = bandStart_[static_cast<std::size_t>(band)];
    const int count = bandStart_[static_cast<std::size_t>(band) + 1] - first;
    const double sector = std::floor((std::atan2(z, x) + Pi) / (2.0 * Pi / count));
    // An azimuth of exactly pi gives sector == count, which the clamp puts into the last sector
    // instead of the next band's first cell.
    return first + std::clamp(static_cast<int>(sector), 0, count - 1);
}

void DamagePointGrid::Add(const glm::vec3& unit, std::uint32_t index, bool everywhere) {
    const bool finite = std::isfinite(unit.x) && std::isfinite(unit.y) && std::isfinite(unit.z) &&
                        (unit.x != 0.0f || unit.y != 0.0f || unit.z != 0.0f);
    // A zero or NaN vector has no usable angles, and casting a NaN to a cell number is undefined.
    if (everywhere || !finite) {
        unusual_.push_back({unit, index});
        return;
    }
    cells_[static_cast<std::size_t>(CellOf(unit))].push_back({unit, index});
}

void DamagePointGrid::Clear() {
    for (auto& cell : cells_) {
        cell.clear();
    }
    unusual_.clear();
}

bool DamagePointGrid::Span(const glm::vec3& centre, float angle, int& bandLow, int& bandHigh, double& azimuth,
                           double& halfWidth) {
    const double x = centre.x;
    const double y = centre.y;
    const double z = centre.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    // Nothing lies within a non-positive (or NaN) angle, nor near a centre without a direction.
    if (!(angle > 0.0f) || !std::isfinite(length)) {
        return false;
    }
    const double reach = static_cast<double>(angle) + Margin;
    const double polar = length > 0.0 ? std::acos(std::clamp(y / length, -1.0, 1.0)) : 0.0;
    bandLow = BandOf(polar - reach);
    bandHigh = BandOf(polar + reach);
    azimuth = std::atan2(z, x);
    const double sinPolar = std::sin(polar);
    if (polar - reach <= 0.0 || polar + reach >= Pi || std::sin(reach) >= sinPolar) {
        halfWidth = -1.0;  // the cap holds a pole
    } else {
        // The widest azimuth difference on a cap that holds no pole.
        halfWidth = std::asin(std::sin(reach) / sinPolar);
    }
    return true;
}

void DamagePointGrid::SectorSpan(int count, double azimuth, double halfWidth, int& low, int& high) {
    const double width = 2.0 * Pi / count;
    low = static_cast<int>(std::floor((azimuth - halfWidth + Pi) / width));
    high = static_cast<int>(std::floor((azimuth + halfWidth + Pi) / width));
    // Once the span covers the whole band, the caller's wrap-around would visit some sectors
    // twice, so it is cut to one full turn.
    if (high - low + 1 >= count) {
        low = 0;
        high = count - 1;
    }
}

}  // namespace Quorvel::Countries::DamageSystem
