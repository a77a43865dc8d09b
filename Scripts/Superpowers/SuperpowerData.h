#pragma once

#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// One authored catalogue entry as plain values.
class SuperpowerData final : public ISuperpowerData {
public:
    SuperpowerData(int superpowerId, std::string name, int capitalCountry, glm::vec4 color = glm::vec4(1.0f),
                   glm::vec4 nightColor = glm::vec4(1.0f))
        : superpowerId_(superpowerId),
          name_(std::move(name)),
          capitalCountry_(capitalCountry),
          color_(color),
          nightColor_(nightColor) {}

    int SuperpowerId() const override { return superpowerId_; }
    const std::string& Name() const override { return name_; }
    int CapitalCountry() const override { return capitalCountry_; }
    glm::vec4 Color() const override { return color_; }
    glm::vec4 NightColor() const override { return nightColor_; }

private:
    int superpowerId_;
    std::string name_;
    int capitalCountry_;
    glm::vec4 color_;
    glm::vec4 nightColor_;
};

}  // namespace Quorvel::Superpowers
