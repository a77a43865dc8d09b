/*
 * Drives a shake camera frame by frame through a test rig and checks the offset it writes into the
 * camera data. A shake is first queued with a position on the globe; stepping the rig then
 * advances its timer, scales its strength and moves the camera. The tests cover the end of a
 * shake, its fall-off with the angle, the clamping of several shakes and the pause.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CameraRig.h"
#include "Screenshakes/ScreenshakeCamera.h"

namespace {

using namespace Quorvel;
using Engine::AnimationCurve;
using Screenshakes::ScreenshakeCamera;
using Screenshakes::ScreenshakePreset;

// The shake curve is constantly 1, so the strength depends on nothing but the intensity and the
// distance curve, whose end is reached at 90 degrees.
std::shared_ptr<ScreenshakePreset> Preset(float intensity, float time, float roughness = 5.0f,
                                          AnimationCurve distance = AnimationCurve({{0.0f, 1.0f},
                                                                                    {1.0f, 0.0f}})) {
    return std::make_shared<ScreenshakePreset>(
        intensity, roughness, time, AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}), 90.0f, std::move(distance));
}

// Members are initialised in the order of declaration, so the settings and the rig must stay above
// the camera that is built from them.
struct Shaking {
    ScreenshakeCamera::Settings settings{2.0f, 10.0f, glm::vec3(1.0f, 1.0f, 1.0f)};
    CameraRig rig;
    ScreenshakeCamera shake{rig.data, rig.late, settings, 0.3f};
    glm::vec3 Offset() const { return rig.data->CameraShake().LocalPosition(); }
};

TEST(ScreenshakeCamera, AShakeLivesUpToItsTimeAndTheOffsetReturnsToZero) {
    Shaking s;
    // The camera looks from -Z; the event sits in front of it.
    s.shake.Shake(Preset(1.0f, 0.5f), glm::vec3(0, 0, -5));
    s.rig.Step(2, 0.25f);  // the timer equals the time: still running
    ASSERT_EQ(s.shake.Running().size(), 1u);
    EXPECT_FLOAT_EQ(s.shake.Running()[0].Timer, 0.5f);
    EXPECT_NE(s.Offset(), glm::vec3(0.0f));
    // The timer now reaches 0.75, past the time of 0.5. The same frame must both drop the shake
    // and clear the offset, or the camera would stay displaced.
    s.rig.Step(1, 0.25f);
    EXPECT_TRUE(s.shake.Running().empty());
    EXPECT_EQ(s.Offset(), glm::vec3(0.0f));
    // Stopped, it no longer runs in the frames after.
    const float noise = s.shake.NoiseTime();
    s.rig.Step(3, 0.25f);
    EXPECT_EQ(s.shake.NoiseTime(), noise);
}

TEST(ScreenshakeCamera, StrengthFallsWithTheAngleAroundTheGlobe) {
    Screenshakes::ScreenshakeInstance near{Preset(2.0f, 1.0f), glm::vec3(0, 0, -5), 0.0f};
    Screenshakes::ScreenshakeInstance side{Preset(2.0f, 1.0f), glm::vec3(5, 0, 0), 0.0f};
    Screenshakes::ScreenshakeInstance antipode{Preset(2.0f, 1.0f), glm::vec3(0, 0, 5), 0.0f};
    // Only the direction from the globe's centre matters: the camera is at 15 and the near event
    // at 5 on the same line, so the angle is 0 and the strength stays 2.
    const glm::vec3 camera(0, 0, -15);
    EXPECT_FLOAT_EQ(near.CalculateIntensity(camera), 2.0f);      // DistanceCurve(0)
    EXPECT_FLOAT_EQ(side.CalculateIntensity(camera), 0.0f);      // 90 degrees = MaxDistance: curve at 1
    // The angle of 180 degrees divided by 90 gives 2, beyond the last key at 1, where the curve's
    // value of 0 goes on.
    EXPECT_FLOAT_EQ(antipode.CalculateIntensity(camera), 0.0f);  // held flat past the curve's end
    Screenshakes::ScreenshakeInstance centre{Preset(2.0f, 1.0f), glm::vec3(0.0f), 0.0f};
    EXPECT_FLOAT_EQ(centre.CalculateIntensity(camera), 2.0f);  // no angle at the centre
}

TEST(ScreenshakeCamera, SummedShakesAreClampedAndAZeroSumHoldsTheNoiseStill) {
    Shaking strong;
    // Two shakes of 1.5 add up to 3, which the limit of 2 cuts to the strength of the single shake
    // below.
    strong.shake.Shake(Preset(1.5f, 2.0f), glm::vec3(0, 0, -5));
    strong.shake.Shake(Preset(1.5f, 2.0f), glm::vec3(0, 0, -5));
    Shaking clamped;
    clamped.settings.MaxIntensity = 2.0f;
    clamped.shake.Shake(Preset(2.0f, 2.0f), glm::vec3(0, 0, -5));
    strong.rig.Step();
    clamped.rig.Step();
    // Both apply intensity 2 with the same roughness: the same offset.
    EXPECT_NEAR(glm::length(strong.Offset() - clamped.Offset()), 0.0f, 1e-6f);
    EXPECT_GT(glm::length(strong.Offset()), 0.0f);

    Shaking silent;
    silent.shake.Shake(Preset(1.0f, 2.0f), glm::vec3(0, 0, 5));  // on the far side: strength 0
    silent.rig.Step(5);
    EXPECT_EQ(silent.Offset(), glm::vec3(0.0f));
    // Still the start value given to the constructor after five frames: noise time stands still
    // while the summed strength is 0.
    EXPECT_FLOAT_EQ(silent.shake.NoiseTime(), 0.3f);
}

TEST(ScreenshakeCamera, AShakeAskedForWhilePausedWaitsForPlay) {
    Shaking s;
    s.rig.late->SetIsPaused(true);
    s.shake.Shake(Preset(1.0f, 1.0f), glm::vec3(0, 0, -5));
    s.rig.Step(10);
    EXPECT_EQ(s.Offset(), glm::vec3(0.0f));
    // The shake is kept in the list while paused, but ten frames have not moved its timer, so none
    // of its time is lost.
    EXPECT_FLOAT_EQ(s.shake.Running()[0].Timer, 0.0f);
    s.rig.late->SetIsPaused(false);
    s.rig.Step();
    EXPECT_NE(s.Offset(), glm::vec3(0.0f));
}

}  // namespace
