/*
 * Builds the template from which iron dome objects are made. Its builder hangs two groups under
 * the root, a body with the shell, rim and streaks and a ring of launchers, so that IronDomeView
 * can scale them one after the other. Meshes and materials are made on the first build and shared
 * by later ones through a cache that the builder holds. Children come before the components that
 * take raw pointers to them, and the pool item, though added first, is initialised last because it
 * needs the finished list of trails.
 */
#include "Rockets/View/Weapons/IronDomeContent.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Rockets/Effects/EffectListeners.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/IronDomeViews.h"
#include "Rockets/View/Weapons/ProceduralShapes.h"
#include "VisualEffects/ShaderIDs.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Math/Rotations.h"
#include "engine/Random/RandomSource.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

namespace {

namespace DomeLook {

// Along the dome's up axis (+Y): a part built along +Z turned to stand.
const glm::quat Standing = glm::angleAxis(-1.5707964f, glm::vec3(1.0f, 0.0f, 0.0f));
const glm::vec4 Steel{0.62f, 0.66f, 0.6f, 1.0f};
const glm::vec4 DarkSteel{0.35f, 0.38f, 0.35f, 1.0f};

struct Meshes {
    std::shared_ptr<Engine::Mesh> Shell, Rim, Base, Tubes;
    std::shared_ptr<Engine::Material> ShellMaterial, RimMaterial, Body;
};

// The alpha parameter is at full, while the colour carries its own fourth component: 0.3 for the
// shell and 0.85 for the rim.
std::shared_ptr<Engine::Material> Glowing(const char* name, const glm::vec4& color) {
    auto material = std::make_shared<Engine::Material>(name, "Glow");
    material->SetRenderQueue(Engine::Material::TransparentQueue);
    material->SetColor(color);
    material->SetFloat(VisualEffects::ShaderIDs::Alpha(), 1.0f);
    return material;
}

// Fills the caller's slot on the first call and returns a reference into it, so the slot must
// outlive the use of the result.
const Meshes& Made(std::shared_ptr<Meshes>& cache) {
    if (!cache) {
        cache = std::make_shared<Meshes>();
        // Shell and rim are made at size 1, so the local scale that IronDomeView::Place gives the
        // shell sets the size of both, the rim being its child.
        cache->Shell = ProceduralShapes().Sphere(1.0f, glm::vec4(1.0f), 10, 24).Build("Iron dome shell");
        cache->Rim = ProceduralShapes().Ring(0.95f, 1.0f, glm::vec4(1.0f), 48).Build("Iron dome rim");
        // A turret disc and, on its rack, two tubes pointing along +Z.
        cache->Base = ProceduralShapes()
                          .Cylinder(0.05f, 0.03f, 0.0f, DarkSteel, 12)
                          .Cylinder(0.012f, 0.05f, 0.03f, Steel, 6)
                          .Build("SAM base");
        // The tube runs from -0.04 for 0.15 to 0.11, where the cone starts; the cone's 0.02 ends
        // at 0.13, the muzzle's offset in Launcher. Change these numbers together, or shots leave
        // from a point away from the tips.
        cache->Tubes = ProceduralShapes()
                           .Cylinder(0.016f, 0.15f, -0.04f, Steel, 8)
                           .Cone(0.016f, 0.02f, 0.11f, DarkSteel, 8)
                           .Build("SAM tubes");
        cache->ShellMaterial = Glowing("Iron dome shell", glm::vec4(0.4f, 1.0f, 0.75f, 0.3f));
        cache->RimMaterial = Glowing("Iron dome rim", glm::vec4(0.55f, 1.0f, 0.8f, 0.85f));
        cache->Body = std::make_shared<Engine::Material>("SAM", "Unit");
        cache->Body->SetColor(glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
    }
    return *cache;
}

void Show(Engine::GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
          std::shared_ptr<Engine::Material> material) {
    object.AddComponent<Engine::MeshFilter>(std::move(mesh));
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

// One launcher `at` from the centre, facing out; its rack pitches up while it is armed.
SamView& Launcher(Engine::GameObject& parent, int index, const glm::vec3& at, const Meshes& meshes,
                  const RocketContent::Services& services) {
    auto sam = parent.CreateChild("SAM " + std::to_string(index));
    sam->GetTransform().SetLocalPosition(at);
    // The launcher's +Z points away from the centre. `at` must not be zero, since normalising it
    // would divide by zero.
    sam->GetTransform().SetLocalRotation(Engine::Rotations::LookRotation(glm::normalize(at)));
    auto base = sam->CreateChild("Base");
    base->GetTransform().SetLocalRotation(Standing);
    Show(*base, meshes.Base, meshes.Body);
    // SamRack pitches this object, so tubes and muzzle hang under it and move as one; the base
    // stays level.
    auto rack = sam->CreateChild("Rack");
    rack->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.075f, 0.0f));
    for (const float side : {-1.0f, 1.0f}) {
        auto tube = rack->CreateChild(side < 0.0f ? "Tube left" : "Tube right");
        tube->GetTransform().SetLocalPosition(glm::vec3(side * 0.018f, 0.0f, 0.0f));
        Show(*tube, meshes.Tubes, meshes.Body);
    }
    auto muzzle = rack->CreateChild("Muzzle");
    muzzle->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.13f));
    auto& animator = sam->AddComponent<Engine::Animator>();
    // SamRack watches the parameter by its hash while SamAnimator sets it by name; both start from
    // ARMED, which links the command to the movement.
    const int armed = Engine::Animator::StringToHash(IronDomeContent::ARMED);
    sam->AddComponent<SamRack>(armed, rack.get()).Init(&animator, services.Updates);
    using Snapshot = VisualEffects::AnimationParameterSnapshotData;
    auto& samAnimator = sam->AddComponent<SamAnimator>(
        Snapshot{IronDomeContent::ARMED, VisualEffects::AnimatorParameterType::Bool, 1.0f},
        Snapshot{IronDomeContent::ARMED, VisualEffects::AnimatorParameterType::Bool, 0.0f});
    samAnimator.Init(&animator);
    auto& view = sam->AddComponent<SamView>(muzzle.get());
    view.Init(&samAnimator);
    return view;
}

}  // namespace DomeLook

}  // namespace

std::shared_ptr<Engine::ObjectTemplate> IronDomeContent::Template(
    const RocketContent::Services& services,
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines) {
    // The streaks' turns draw from a source of their own: views never move the match's draws.
    auto random = std::make_shared<Engine::RandomSource>(204u);
    // The cache is a pointer to a pointer: copies of the builder share one slot, and the slot can
    // be filled although the lambda's own captures are const.
    return std::make_shared<Engine::ObjectTemplate>(
        "Iron dome",
        [services, routines, random,
         cache = std::make_shared<std::shared_ptr<DomeLook::Meshes>>()](Engine::GameObject& root) {
            const auto& meshes = DomeLook::Made(*cache);
            auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
            auto body = root.CreateChild("Body");
            // IronDomeView::Place looks this child up by its name under the body; under another
            // name the shell would silently keep its scale.
            auto shell = body->CreateChild("Shell");
            DomeLook::Show(*shell, meshes.Shell, meshes.ShellMaterial);
            auto rim = shell->CreateChild("Rim");
            rim->GetTransform().SetLocalRotation(DomeLook::Standing);
            DomeLook::Show(*rim, meshes.Rim, meshes.RimMaterial);

            std::vector<std::shared_ptr<Engine::Pooling::IPoolable>> poolables;
            std::vector<IronDomeTrail*> trails;
            for (int i = 0; i < TRAILS; ++i) {
                IronDomeTrail::Authored authored;
                // Three nested objects split the motion: the root takes a random tilt, the pivot
                // spins about its Z axis, and the streak sits 0.8 off that axis, so it draws a
                // circle inside the shell of size 1.
                auto trailRoot = shell->CreateChild("Trail " + std::to_string(i));
                auto pivot = trailRoot->CreateChild("Pivot");
                auto streak = pivot->CreateChild("Streak");
                streak->GetTransform().SetLocalPosition(glm::vec3(0.8f, 0.0f, 0.0f));
                auto& trail = streak->AddComponent<Engine::TrailRenderer>(48);
                // At 80 to 160 degrees a second, half a second of trail covers an arc of 40 to 80
                // degrees.
                trail.SetTime(0.5f);
                trail.SetMinVertexDistance(0.03f);
                trail.SetWidth(0.05f, 0.0f);
                Engine::Gradient fade;
                fade.Keys = {{0.0f, glm::vec4(0.75f, 1.0f, 0.85f, 0.9f)},
                             {1.0f, glm::vec4(0.3f, 1.0f, 0.7f, 0.0f)}};
                trail.SetColorGradient(std::move(fade));
                trail.SetSharedMaterial(RocketContent::LineMaterial());
                authored.MinAngularSpeed = 80.0f;
                authored.MaxAngularSpeed = 160.0f;
                authored.Root = trailRoot.get();
                authored.Pivot = pivot.get();
                authored.Trail = &trail;
                // The component sits on the root, not on the streak, and its lambda shares
                // ownership of the random source, which therefore lives at least as long as the
                // trail.
                auto& component =
                    root.AddComponent<IronDomeTrail>(authored, [random] { return random->Value(); });
                component.Init(services.Updates);
                trails.push_back(&component);
                poolables.push_back(std::static_pointer_cast<IronDomeTrail>(component.shared_from_this()));
            }

            auto launchers = root.CreateChild("Launchers");
            std::vector<SamView*> sams;
            for (int i = 0; i < SAMS; ++i) {
                // Launchers stand 72 degrees apart: number 1 is at about (0.099, 0, 0.304), which
                // is 0.32 from the centre.
                const float angle = 6.2831855f * static_cast<float>(i) / static_cast<float>(SAMS);
                sams.push_back(&DomeLook::Launcher(*launchers, i,
                                                   glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 0.32f,
                                                   meshes, services));
            }

            // A puff of dust where the dome unfolds and where it folds.
            std::vector<Effects::EffectsListener*> listeners;
            for (const auto when :
                 {GameActions::GameActionType::Construct, GameActions::GameActionType::Deconstruct}) {
                auto& puff = root.AddComponent<Effects::SpawnVFX>(
                    Effects::EffectsListener::EffectCondition{when, GameActions::GameActionState::Started,
                                                              false, 0.0f},
                    Effects::SpawnVFX::Authored{RocketContent::Launch, nullptr, true, 2.0f, nullptr});
                puff.Init(services.GlobeRadius, services.Effects);
                listeners.push_back(&puff);
            }
            root.AddComponent<Effects::SuperweaponEffectsTrigger>().Init(services.Callbacks,
                                                                         std::move(listeners));

            // The curve passes 1 on its way, reaching 1.1 at 0.7, so the body and launchers swell
            // a little before they settle.
            root.AddComponent<IronDomeView>(
                    Engine::AnimationCurve({{0.0f, 0.0f}, {0.7f, 1.1f}, {1.0f, 1.0f}}), body.get(),
                    std::move(sams))
                .Init(routines, services.Frames, std::move(trails));
            poolItem.Init(std::move(poolables));
        });
}

}  // namespace Quorvel::Rockets::View
