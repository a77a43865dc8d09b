#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// One authored catalogue entry as plain values: its starting countries (graph ids, the
// capital first) and its colours on the day and the night side of the globe.
class SuperpowerData final : public ISuperpowerData {
public:
    SuperpowerData(int superpowerId, std::string name, int capitalCountry, glm::vec4 color = glm::vec4(1.0f),
                   glm::vec4 nightColor = glm::vec4(1.0f))
        : SuperpowerData(superpowerId, std::move(name), std::vector<int>{capitalCountry}, color, nightColor) {}
    // `initialCountries` must not be empty: its first entry is the capital.
    SuperpowerData(int superpowerId, std::string name, std::vector<int> initialCountries, glm::vec4 color,
                   glm::vec4 nightColor)
        : superpowerId_(superpowerId),
          name_(std::move(name)),
          initialCountries_(std::move(initialCountries)),
          color_(color),
          nightColor_(nightColor) {}

    int SuperpowerId() const override { return superpowerId_; }
    const std::string& Name() const override { return name_; }
    int CapitalCountry() const override { return initialCountries_.empty() ? -1 : initialCountries_.front(); }
    glm::vec4 Color() const override { return color_; }
    glm::vec4 NightColor() const override { return nightColor_; }
    const std::vector<int>& InitialCountries() const { return initialCountries_; }

private:
    int superpowerId_;
    std::string name_;
    std::vector<int> initialCountries_;
    glm::vec4 color_;
    glm::vec4 nightColor_;
};

}  // namespace Quorvel::Superpowers
