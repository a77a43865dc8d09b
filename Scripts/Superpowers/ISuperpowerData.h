#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace Quorvel::Superpowers {

// The authored data of one superpower.
class ISuperpowerData {
public:
    virtual ~ISuperpowerData() = default;
    virtual int SuperpowerId() const = 0;
    virtual const std::string& Name() const = 0;
    // Graph id of the capital, the first of its initial countries.
    virtual int CapitalCountry() const = 0;
    virtual glm::vec4 Color() const = 0;
    virtual glm::vec4 NightColor() const = 0;
};

}  // namespace Quorvel::Superpowers
