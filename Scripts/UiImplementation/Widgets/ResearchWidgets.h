#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "GameActions/GameActionState.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation {

// The shape of the lines from a research button to the buttons its research leads to, on the
// circular research screen. Lengths are in the window's units, angles in degrees.
struct ResearchConnectorSettings {
    float ForwardConnectionAngleMargin = 10.0f;
    float SideConnectionDistanceMargin = 20.0f;
    float SegmentLength = 12.0f;
    float Width = 1.0f;
    float MinSideConnectorLength = 24.0f;
};

// The geometry of a research connector. Positions are world points; `centre` is the research
// window's world position (the centre of the research circle), and a point's window-local
// position is its offset from the centre.
struct ResearchConnection {
    enum class Kind { Straight, Side, Broken };

    // Straight when the two window-local positions point the same way (within the angle
    // margin), side when they lie on about the same ring, broken otherwise.
    static Kind Classify(const glm::vec3& fromLocal, const glm::vec3& toLocal,
                         const ResearchConnectorSettings& s);
    // The points of an arc about `centre` from `from` to the angle of `to`, at `to`'s radius:
    // `from`, then about one point per segment length (more for an arc shorter than the least
    // side length). An arc too short for one segment (radius 0 among them) has no step and is
    // `from` alone.
    static std::vector<glm::vec3> ArcPoints(const glm::vec3& from, const glm::vec3& to,
                                            const glm::vec3& centre, const ResearchConnectorSettings& s);
    // The line's points from the connector at `from` to the target at `to`.
    static std::vector<glm::vec3> Points(const glm::vec3& from, const glm::vec3& to, const glm::vec3& centre,
                                         const ResearchConnectorSettings& s);
};

// The lines of one research button to its targets, computed once per SetTargets, the next time
// the connector is active. A line is a list of points in the window's units, drawn as dots.
class ResearchConnector final : public Engine::Component {
public:
    explicit ResearchConnector(ResearchConnectorSettings settings) : settings_(settings) {}

    // The research circle's centre object (the window's root).
    void Init(std::weak_ptr<Engine::GameObject> origin) { origin_ = std::move(origin); }
    void SetTargets(std::vector<std::weak_ptr<Engine::GameObject>> targets);
    const std::vector<std::vector<glm::vec3>>& Lines() const { return lines_; }
    bool PointsSet() const { return pointsSet_; }
    float LineWidth() const { return settings_.Width; }

protected:
    void OnEnable() override { Connect(); }

private:
    void Connect();

    ResearchConnectorSettings settings_;
    std::weak_ptr<Engine::GameObject> origin_;
    std::vector<std::weak_ptr<Engine::GameObject>> targets_;
    std::vector<std::vector<glm::vec3>> lines_;
    bool pointsSet_ = false;
};

// The running research on a research button: how many nations work on it, how far it is.
class SharedResearchView final : public Engine::Component {
public:
    SharedResearchView(std::weak_ptr<Engine::UI::Label> numberText, std::weak_ptr<Engine::UI::Image> fillBar,
                       glm::vec2 fillRange, std::weak_ptr<Engine::UI::CanvasGroup> canvasGroup)
        : numberText_(std::move(numberText)),
          fillBar_(std::move(fillBar)),
          fillRange_(fillRange),
          canvasGroup_(std::move(canvasGroup)) {}

    void OnResearchSpeedChanged(float speed);
    void OnProgress(float progress);
    void OnResearchStateChanged(GameActions::GameActionState state);

private:
    std::weak_ptr<Engine::UI::Label> numberText_;
    std::weak_ptr<Engine::UI::Image> fillBar_;
    glm::vec2 fillRange_;
    std::weak_ptr<Engine::UI::CanvasGroup> canvasGroup_;
};

}  // namespace Quorvel::UiImplementation
