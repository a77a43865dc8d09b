#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::Rockets::View {

// A marker on the aimed point of the globe; its animation lasts `time` seconds.
class IAttackIndicator {
public:
    virtual ~IAttackIndicator() = default;
    virtual void Show(const glm::vec3& position, float time) = 0;
    virtual void Hide() = 0;
};

}  // namespace Quorvel::Rockets::View
