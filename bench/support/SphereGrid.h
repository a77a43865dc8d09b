#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

// The least index of points on the unit sphere that a floor needs to answer "which points lie
// within an angle of a centre" without testing every point: the points bucketed in cells of
// equal polar and azimuth steps, so that a query tests only the cells its cap's band covers.
namespace Quorvel::Bench {

class SphereGrid {
public:
    // `units`: unit directions, the polar axis being y. `cell`: the cells' side in radians.
    SphereGrid(const std::vector<glm::vec3>& units, float cell)
        : cell_(cell),
          rows_(std::max(1, static_cast<int>(std::ceil(std::numbers::pi_v<float> / cell)))),
          columns_(std::max(1, static_cast<int>(std::ceil(2.0f * std::numbers::pi_v<float> / cell)))) {
        std::vector<std::uint32_t> cellOf(units.size());
        starts_.assign(static_cast<std::size_t>(rows_ * columns_) + 1, 0);
        for (std::size_t p = 0; p < units.size(); ++p) {
            cellOf[p] =
                static_cast<std::uint32_t>(Row(Polar(units[p])) * columns_ + Column(Azimuth(units[p])));
            ++starts_[cellOf[p] + 1];
        }
        for (std::size_t c = 1; c < starts_.size(); ++c) {
            starts_[c] += starts_[c - 1];
        }
        std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
        units_.resize(units.size());
        indices_.resize(units.size());
        for (std::size_t p = 0; p < units.size(); ++p) {
            const std::uint32_t at = next[cellOf[p]]++;
            units_[at] = units[p];
            indices_[at] = static_cast<std::uint32_t>(p);
        }
    }

    // Calls `found(index, dot)` for every point within `radius` radians of the unit `centre`.
    template <class Found>
    void ForEachInCap(const glm::vec3& centre, float radius, Found&& found) const {
        const float inside = std::cos(radius);
        const float polar = Polar(centre);
        const int firstRow = Row(std::max(0.0f, polar - radius));
        const int lastRow = Row(std::min(std::numbers::pi_v<float>, polar + radius));
        bool allColumns = polar - radius <= 0.0f || polar + radius >= std::numbers::pi_v<float>;
        float half = 0.0f;
        if (!allColumns) {
            half = std::asin(std::min(1.0f, std::sin(radius) / std::sin(polar)));
            allColumns = 2.0f * half + cell_ >= 2.0f * std::numbers::pi_v<float>;
        }
        const float azimuth = Azimuth(centre);
        const int firstColumn = allColumns ? 0 : ColumnUnwrapped(azimuth - half);
        const int lastColumn = allColumns ? columns_ - 1 : ColumnUnwrapped(azimuth + half);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int cell = row * columns_ + ((column % columns_) + columns_) % columns_;
                for (std::uint32_t at = starts_[static_cast<std::size_t>(cell)];
                     at < starts_[static_cast<std::size_t>(cell) + 1]; ++at) {
                    const float dot = glm::dot(units_[at], centre);
                    if (dot >= inside) {
                        found(indices_[at], dot);
                    }
                }
            }
        }
    }

private:
    static float Polar(const glm::vec3& unit) { return std::acos(std::clamp(unit.y, -1.0f, 1.0f)); }
    static float Azimuth(const glm::vec3& unit) { return std::atan2(unit.z, unit.x); }
    int Row(float polar) const { return std::clamp(static_cast<int>(polar / cell_), 0, rows_ - 1); }
    int Column(float azimuth) const {
        return std::clamp(static_cast<int>((azimuth + std::numbers::pi_v<float>) / cell_), 0, columns_ - 1);
    }
    // May lie outside the columns: the caller wraps it round.
    int ColumnUnwrapped(float azimuth) const {
        return static_cast<int>(std::floor((azimuth + std::numbers::pi_v<float>) / cell_));
    }

    float cell_;
    int rows_;
    int columns_;
    std::vector<std::uint32_t> starts_;
    std::vector<glm::vec3> units_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Quorvel::Bench
