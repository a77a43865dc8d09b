/*
 * Covers small helpers for visual effects: swapping materials and putting them back, setting
 * animator parameters from stored floats, resetting an animator on enable, and colouring child
 * meshes. Tests that need scene objects build them in the callback of the camera rig and keep
 * pointers to them for the checks. The components act through scene events such as enabling an
 * object or starting a frame, while the replacer and the snapshots are called directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "CameraRig.h"
#include "CapturingLog.h"
#include "VisualEffects/VisualUtilities.h"
#include "engine/Render/MeshRenderer.h"

namespace {

using namespace Quorvel;
using VisualEffects::AnimationParameterSnapshotData;
using VisualEffects::AnimatorParameterType;
using VisualEffects::MaterialReplacer;

TEST(MaterialReplacer, OneCopyPerSourceMaterialAndRevertPutsTheSourceBack) {
    // Filled in by the callback while the rig is being built, so the pointers may be used only
    // after that line.
    Engine::MeshRenderer* a = nullptr;
    Engine::MeshRenderer* b = nullptr;
    CameraRig rig([&](Engine::Scene& scene, CameraRig&) {
        a = &scene.CreateObject("a")->AddComponent<Engine::MeshRenderer>();
        b = &scene.CreateObject("b")->AddComponent<Engine::MeshRenderer>();
    });
    auto shared = std::make_shared<Engine::Material>("Rocket", "Lit");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    MaterialReplacer replacer("Fade");
    replacer.Replace({a, b});
    ASSERT_NE(a->SharedMaterial(), shared);
    // Both renderers must get the same copy, since copies are made for each source material and
    // not for each renderer.
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial()->Name(), "Rocket_Fade");
    EXPECT_EQ(a->SharedMaterial()->ShaderName(), "Fade");
    replacer.Revert({a});
    EXPECT_EQ(a->SharedMaterial(), shared);
    // Reverting one renderer leaves the other on the copy, although they share it.
    EXPECT_EQ(b->SharedMaterial()->Name(), "Rocket_Fade");

    // Twice without reverting: a copy of the copy; one revert gives back the first copy.
    replacer.Replace({b});
    EXPECT_EQ(b->SharedMaterial()->Name(), "Rocket_Fade_Fade");
    replacer.Revert({b});
    EXPECT_EQ(b->SharedMaterial()->Name(), "Rocket_Fade");

    Quorvel::Testing::CapturingLog log;
    // This renderer already shows its source, for which no original is recorded. The call must
    // leave the material alone and log its name.
    replacer.Revert({a});
    EXPECT_EQ(a->SharedMaterial(), shared);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0], "Couldn't find original material for: Rocket");
}

TEST(AnimationParameterSnapshot, IntsRoundHalvesToEvenAndEveryTypeSetsItsParameter) {
    CameraRig rig;
    auto& animator = rig.rigObject->AddComponent<Engine::Animator>();
    const int id = Engine::Animator::StringToHash("Level");
    // 2.5 gives 2 and 3.5 gives 4. Rounding halves up would turn the first into 3, and cutting off
    // the fraction would turn the second into 3, so the pair rules out both.
    AnimationParameterSnapshotData{"Level", AnimatorParameterType::Int, 2.5f}.CreateSnapshot()->Activate(
        animator);
    EXPECT_EQ(animator.GetInteger(id), 2);
    AnimationParameterSnapshotData{"Level", AnimatorParameterType::Int, 3.5f}.CreateSnapshot()->Activate(
        animator);
    EXPECT_EQ(animator.GetInteger(id), 4);
    AnimationParameterSnapshotData{"On", AnimatorParameterType::Bool, 0.5f}.CreateSnapshot()->Activate(
        animator);
    EXPECT_TRUE(animator.GetBool(Engine::Animator::StringToHash("On")));
    // A trigger fires whatever its stored number is, here even with 0.
    AnimationParameterSnapshotData{"Fire", AnimatorParameterType::Trigger, 0.0f}.CreateSnapshot()->Activate(
        animator);
    EXPECT_EQ(animator.TriggerCount(Engine::Animator::StringToHash("Fire")), 1);
    // The value 2 stands for no known type and must be refused when the snapshot is created. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_THROW(
        (AnimationParameterSnapshotData{"X", static_cast<AnimatorParameterType>(2), 0.0f}.CreateSnapshot()),
        std::out_of_range);
}

TEST(AnimatorReset, KeepsTheStateWhileDisabledAndResetsOnEveryEnable) {
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Engine::GameObject> object;
    CameraRig rig([&](Engine::Scene& scene, CameraRig&) {
        object = scene.CreateObject("effect");
        animator = &object->AddComponent<Engine::Animator>();
        object->AddComponent<VisualEffects::AnimatorReset>();
    });
    EXPECT_TRUE(animator->KeepAnimatorStateOnDisable());
    // Building the scene already counts as the first enable.
    EXPECT_EQ(animator->TriggerCount(VisualEffects::AnimatorReset::ResetID()), 1);
    object->SetActive(false);
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // One from the build and two from switching on again; switching off adds none.
    EXPECT_EQ(animator->TriggerCount(VisualEffects::AnimatorReset::ResetID()), 3);
}

TEST(SetChildVertexColor, ColoursTheMeshesOfItsActiveChildrenDayAndNight) {
    auto active = std::make_shared<Engine::Mesh>();
    active->SetVertices(std::vector<glm::vec3>(3, glm::vec3(0.0f)));
    auto hidden = std::make_shared<Engine::Mesh>();
    hidden->SetVertices(std::vector<glm::vec3>(3, glm::vec3(0.0f)));
    CameraRig rig([&](Engine::Scene& scene, CameraRig&) {
        auto root = scene.CreateObject("stage");
        root->AddComponent<VisualEffects::SetChildVertexColor>(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
        root->CreateChild("shown")->AddComponent<Engine::MeshFilter>(active);
        auto off = root->CreateChild("off");
        off->AddComponent<Engine::MeshFilter>(hidden);
        // Switched off before the start hook runs, so the colouring finds this child already
        // inactive.
        off->SetActive(false);
    });
    rig.Step();  // start hooks run at the next frame
    ASSERT_EQ(active->Colors().size(), 3u);
    EXPECT_EQ(active->Colors()[1], glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    // The same colour must also reach the second channel, again once for each of the three
    // vertices.
    EXPECT_EQ(active->Uv1()[2], glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_TRUE(hidden->Colors().empty());
}

}  // namespace
