/*
 * Checks that a match begins with the camera where the menu left it, and that dragging resumes
 * only after the camera is placed. A session container carries the optional position, a camera rig
 * hosts the setter, and a fake rotation input notes the camera's position at each resume.
 * Constructing a MatchStart runs the whole start, first frame included, so the tests only inspect
 * the outcome.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "CameraRig.h"
#include "CapturingLog.h"
#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/SessionModel.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/CameraInitialPositionSetter.h"
#include "di/Container.h"

namespace {

using namespace Quorvel;
using Game::Session::ISession;

// Records where the camera stood each time the drag was resumed.
struct RecordingRotation final : GlobeInput::IObservableInput<glm::vec2> {
    // Only stores the pointer. MatchStart passes the address of a rig that is not constructed yet,
    // so it must not be dereferenced here.
    explicit RecordingRotation(const CameraRig* rig) : rig(rig) {}
    Quor::Reactive::Subject<glm::vec2> stream;
    Quor::Reactive::IObservable<glm::vec2>& Observable() override { return stream; }
    void Suspend() override {}
    // Keeping the position, and not just a count, is what proves the order: a resume before the
    // placement would record the starting point at depth 15.
    void Resume() override { resumedAt.push_back(rig->data->CameraTransform().Position()); }
    const CameraRig* rig;
    std::vector<glm::vec3> resumedAt;
};

// The session storage of a run, holding one session whose description (if any) carries
// `position` from the menu.
struct Session {
    // Without a position the session exists but has no description, a different case from a
    // description holding a zero position.
    explicit Session(std::optional<glm::vec3> position) {
        root->Install(Game::Session::Generated::SessionInstallerBase{});
        root->Start();
        auto session = root->Resolve<Quor::MVRP::Model::IModelFactory<ISession>>()->Create();
        if (position) {
            // Only the last argument matters to these tests; the others are empty or zero fillers.
            session->SetGameSessionDescription(std::make_shared<Game::Session::GameSessionDescription>(
                0, false, std::vector<Game::Session::RemotePlayerSetup>{}, std::nullopt, std::vector<int>{},
                std::vector<Rockets::WeaponType>{}, *position));
        }
    }
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<ISession>> Storage() const {
        return root->Resolve<Quor::MVRP::Storage::ISingletonStorage<ISession>>();
    }
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("Bootstrap");
};

// A match scene's rig with the camera 15 in front of the globe on -Z, its controller and the
// setter, started by the first frame.
struct MatchStart {
    explicit MatchStart(std::optional<glm::vec3> position)
        : session(position), rig([this](Engine::Scene&, CameraRig& r) {
              // The behaviour is initialised before it is handed to the setter, which works
              // through it.
              auto camera = std::make_shared<QuorCamera::CameraBehaviour>();
              camera->Init(r.data, r.routines, r.frames);
              r.rigObject->AddComponent(camera);
              r.rigObject->AddComponent<QuorCamera::CameraInitialPositionSetter>().Init(
                  camera, session.Storage(), rotation);
          }) {
        rig.Step();
    }

    glm::vec3 CameraPosition() const { return rig.data->CameraTransform().Position(); }

    // The order of these three members is required. Constructing the rig loads the scene, and that
    // runs the build callback, which already uses the session and the rotation input.
    Session session;
    std::shared_ptr<RecordingRotation> rotation = std::make_shared<RecordingRotation>(&rig);
    CameraRig rig;
};

// Compares axis by axis with a small tolerance, as a position reached through rotation and depth
// need not match bit for bit.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "axis " << i;
    }
}

TEST(CameraInitialPositionSetter, PlacesTheCameraWhereTheMenuLeftItBeforeTheDragIsResumed) {
    // This point is 13 from the centre (9 + 16 + 144 = 169), so both the direction and the
    // starting distance of 15 have to change.
    const glm::vec3 menu(3.0f, 4.0f, 12.0f);
    MatchStart start(menu);
    ExpectNear(start.CameraPosition(), menu);
    ASSERT_EQ(start.rotation->resumedAt.size(), 1u);
    ExpectNear(start.rotation->resumedAt[0], menu);

    // Only at the start: later frames leave the camera to the player.
    start.rig.data->CameraTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -20.0f));
    start.rig.Step(3);
    // Only the length is compared: the depth was overwritten, but the rig keeps the rotation it
    // got at the start, so the camera is not on the Z axis.
    EXPECT_NEAR(glm::length(start.CameraPosition()), 20.0f, 1e-3f);
    EXPECT_EQ(start.rotation->resumedAt.size(), 1u);
}

TEST(CameraInitialPositionSetter, WithoutAUsablePositionTheCameraStaysAndTheDragIsStillResumed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::optional<glm::vec3> position;  // none: no match description
        bool logged;
    };
    // A missing description is a normal start and logs nothing. A position that is present but has
    // no usable direction or length logs one error.
    const Case cases[] = {
        {"no description", std::nullopt, false},
        {"the description's default (zero)", glm::vec3(0.0f), true},
        {"a vanishing position", glm::vec3(1e-6f, 0.0f, 0.0f), true},
        {"NaN", glm::vec3(nan, 1.0f, 1.0f), true},
        {"infinity", glm::vec3(0.0f, inf, 0.0f), true},
    };
    for (const auto& test : cases) {
        // The log and the rig are new for each case, so neither errors nor resumes add up across
        // cases.
        Testing::CapturingLog log;
        MatchStart start(test.position);
        ExpectNear(start.CameraPosition(), glm::vec3(0.0f, 0.0f, -15.0f));
        EXPECT_EQ(start.rotation->resumedAt.size(), 1u) << test.what;
        EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), test.logged ? 1u : 0u)
            << test.what;
    }
}

}  // namespace
