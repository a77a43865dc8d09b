#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace Quorvel::Superweapons::Planes {

// A dropped infiltrator pod on the globe (a pooled view: disposing it returns it to its pool).
class IPodView {
public:
    virtual ~IPodView() = default;
    // Stands the pod at `position` with its up axis along `up`.
    virtual void Place(const glm::vec3& position, const glm::vec3& up) = 0;
    virtual void Dispose() = 0;
};

// Takes a pod view from its pool; null while the weapon views are not loaded.
class IPodViewFactory {
public:
    virtual ~IPodViewFactory() = default;
    virtual std::shared_ptr<IPodView> Create() = 0;
};

}  // namespace Quorvel::Superweapons::Planes
