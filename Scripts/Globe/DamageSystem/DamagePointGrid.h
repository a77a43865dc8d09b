#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Quorvel::Countries::DamageSystem {

// Unit directions bucketed by latitude band and longitude sector (about as wide as they are
// tall, fewer sectors towards the poles), so that a blast visits only the cells its cap can
// reach. Every cell keeps its points in ascending index order.
class DamagePointGrid {
public:
    struct Entry {
        glm::vec3 Unit;
        std::uint32_t Index;
    };

    // The widest angle a query may ask for; a wider one reaches most of the sphere and is
    // better scanned whole.
    static constexpr float MaxQueryAngle = 1.0f;
    // Added to every query angle: the directions used here and the angle the caller tests
    // each candidate with round differently, by far less than this near any radius.
    static constexpr float Margin = 4e-3f;

    DamagePointGrid();

    // Files a point; `index` is above every index held. A point `everywhere` is offered to
    // every query (one whose stored angles round too differently from its direction).
    void Add(const glm::vec3& unit, std::uint32_t index, bool everywhere = false);
    void Clear();

    // Calls visit(entry) for every point whose direction may lie within `angle` radians of
    // `centre` (a unit vector): all points that do, in no particular order across cells.
    // `angle` must be below MaxQueryAngle.
    template <class Visit>
    void ForEachCandidate(const glm::vec3& centre, float angle, Visit&& visit) const {
        int bandLow = 0;
        int bandHigh = 0;
        double azimuth = 0.0;
        double halfWidth = 0.0;  // negative: every sector of each band
        if (!Span(centre, angle, bandLow, bandHigh, azimuth, halfWidth)) {
            return;
        }
        for (const Entry& entry : unusual_) {
            visit(entry);
        }
        for (int band = bandLow; band <= bandHigh; ++band) {
            const int first = bandStart_[static_cast<std::size_t>(band)];
            const int count = bandStart_[static_cast<std::size_t>(band) + 1] - first;
            int low = 0;
            int high = count - 1;
            if (halfWidth >= 0.0) {
                SectorSpan(count, azimuth, halfWidth, low, high);
            }
            for (int s = low; s <= high; ++s) {
                const int sector = ((s % count) + count) % count;
                for (const Entry& entry : cells_[static_cast<std::size_t>(first + sector)]) {
                    visit(entry);
                }
            }
        }
    }

private:
    // The bands a query reaches, the centre's azimuth and the half width in azimuth of its cap
    // (negative when the cap holds a pole); false when it can reach nothing.
    static bool Span(const glm::vec3& centre, float angle, int& bandLow, int& bandHigh, double& azimuth,
                     double& halfWidth);
    // The sectors (unwrapped: they may run below 0 or past the count) a band of `count`
    // sectors gives the azimuth span.
    static void SectorSpan(int count, double azimuth, double halfWidth, int& low, int& high);
    int CellOf(const glm::vec3& unit) const;

    std::vector<int> bandStart_;  // the first cell of every band, then the cell count
    std::vector<std::vector<Entry>> cells_;
    // The points offered to every query, and those whose direction is not finite.
    std::vector<Entry> unusual_;
};

}  // namespace Quorvel::Countries::DamageSystem
