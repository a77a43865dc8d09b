#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "Easings/EasingType.h"

namespace Quorvel::Easings {

// A small parametric path sampled by t from 0 to 1. Copies share one point list: the setup
// operations refill that list and set the kind only on the copy they are called on, so an owner
// keeps one Easing and hands it by reference to whoever fills it.
class Easing {
public:
    // An Easing without a point list; every operation that reads points throws std::logic_error.
    Easing() = default;

    static Easing CreateEmpty();

    EasingType Type() const { return type_; }
    // The shared point list, in path order.
    const std::vector<glm::vec3>& Points() const;

    void SetupNull();
    void SetupLinear(const glm::vec3& start, const glm::vec3& end);
    void SetupSlerp(const glm::vec3& start, const glm::vec3& end);
    void SetupCubicBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC,
                          const glm::vec3& pointD);
    void SetupQuadraticBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC);

    // The point at `sample`. Too few points for the kind throw std::out_of_range, and so does an
    // unknown kind ("There's no easing of type: {0}").
    glm::vec3 Sample(float sample) const;

    // Reverses the point list in place; the kind is unchanged.
    void Reverse();

    // int32 kind, int32 count, then x, y, z float32 per point; little-endian, 8 + 12n bytes.
    std::vector<std::uint8_t> Serialize() const;

    // Reads that record at `position` and moves past it. A count of 0 or below gives an empty
    // list; a record that runs past the bytes throws std::out_of_range before anything is
    // allocated. Any kind value is accepted here; only Sample rejects unknown ones.
    static Easing Deserialize(std::span<const std::uint8_t> bytes, std::size_t& position);

    // Same kind and the same point-list object.
    friend bool operator==(const Easing& a, const Easing& b) {
        return a.type_ == b.type_ && a.points_ == b.points_;
    }

private:
    Easing(EasingType type, std::shared_ptr<std::vector<glm::vec3>> points)
        : type_(type), points_(std::move(points)) {}

    std::vector<glm::vec3>& MutablePoints() const;

    EasingType type_ = EasingType::Null;
    std::shared_ptr<std::vector<glm::vec3>> points_;
};

}  // namespace Quorvel::Easings
