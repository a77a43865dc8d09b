/*
 * Assembles weapon, superweapon and effect objects from code: procedural meshes, particle systems,
 * lines and view components are hung on an empty root object. Most public functions return an
 * ObjectTemplate whose lambda does this work, capturing what it needs by value together with a
 * mesh cache when it draws meshes, so that instances of one template share geometry. For ordinary
 * weapons, WeaponVisuals picks the types and level counts, WeaponView makes a template per level,
 * and BuildWeapon fills the root using the proportions from LookOf. Builders follow one order:
 * create the children, collect raw pointers to their components, then hand the finished lists to
 * the views and effect triggers. The pool item is added early and initialised last, and effects
 * are referred to by the ids that Effects registers.
 */
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "Rockets/View/Weapons/StealthView.h"

#include <algorithm>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Rockets/Effects/EffectListeners.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/AttackIndicators.h"
#include "Rockets/View/Weapons/HitPointsViews.h"
#include "Rockets/View/Weapons/LauncherViews.h"
#include "Rockets/View/Weapons/OrbitalViews.h"
#include "Rockets/View/Weapons/ProceduralShapes.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/TrajectoryRenderers.h"
#include "Rockets/View/Weapons/ViewZombies.h"
#include "Rockets/View/Weapons/WeaponMovements.h"
#include "Stages/StageView.h"
#include "VisualEffects/ShaderIDs.h"
#include "VisualEffects/VFX/SubEffects.h"
#include "VisualEffects/VFX/TimeAdapters.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Physics.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

using Engine::GameObject;
using Engine::ParticleSettings;
using GameActions::GameActionState;
using GameActions::GameActionType;

namespace {

// How one kind of weapon looks, in world units (the globe's radius is 5).
struct Look {
    // Nose to tail along Z. BuildWeapon derives nearly every other measure from it, including the
    // marker ring and the tap radius, so changing it rescales the weapon as a whole.
    float Length = 0.45f;
    float Radius = 0.0375f;
    // Zero gives a longer body with its own fins. A positive count shortens the body and fills the
    // freed fifth of the length with that many detachable stages.
    int Stages = 0;
    bool Wings = false;
    bool Spiral = false;
    // Swaps the tube for a swept wing, leaves out the flame and the smoke, and selects
    // PlaneMovement.
    bool Plane = false;
    // Width of the trail at its wide end; the other end gets a fifth of it. Zero means that no
    // trail object is built.
    float TrailWidth = 0.075f;
    // Id of the effect spawned when the attack completes. It has to match an id registered by
    // RocketContent::Effects.
    const char* ExplosionId = RocketContent::Explosion;
};

// Fields that an entry does not name keep the defaults of Look, so the IRBM, which names no
// explosion, gets the medium one. Designated initialisers must follow the order in which the
// fields are declared, which matters when a field is added or moved.
Look LookOf(WeaponType type) {
    switch (type) {
        case WeaponType::Cruise:
            return Look{.Length = 0.330f,
                        .Radius = 0.030f,
                        .Wings = true,
                        .Spiral = true,
                        .TrailWidth = 0.053f,
                        .ExplosionId = RocketContent::SmallExplosion};
        case WeaponType::IRBM:
            return Look{.Length = 0.510f, .Radius = 0.045f, .Stages = 1, .TrailWidth = 0.075f};
        case WeaponType::ICBM:
            return Look{.Length = 0.690f,
                        .Radius = 0.053f,
                        .Stages = 2,
                        .TrailWidth = 0.090f,
                        .ExplosionId = RocketContent::LargeExplosion};
        // Both planes share one look, but BuildWeapon adds the StealthView to the bomber alone.
        case WeaponType::StealthBomber:
        case WeaponType::Infiltrators:
            return Look{.Length = 0.450f, .Radius = 0.045f, .Plane = true, .TrailWidth = 0.000f};
        case WeaponType::Tsar:
        case WeaponType::CobaltBomb:
            return Look{.Length = 0.750f,
                        .Radius = 0.068f,
                        .Stages = 2,
                        .TrailWidth = 0.105f,
                        .ExplosionId = RocketContent::LargeExplosion};
        case WeaponType::SolarLaser:
            return Look{.Length = 0.210f, .Radius = 0.050f, .TrailWidth = 0.030f};
        case WeaponType::IronDome_CHILD:
            return Look{.Length = 0.210f,
                        .Radius = 0.021f,
                        .TrailWidth = 0.038f,
                        .ExplosionId = RocketContent::SmallExplosion};
        default:
            // Types numbered 100 to 199 without a case of their own share one small look. The
            // cases above win over this range, whatever their number.
            if (static_cast<int>(type) >= 100 && static_cast<int>(type) < 200) {
                return Look{.Length = 0.240f,
                            .Radius = 0.027f,
                            .TrailWidth = 0.045f,
                            .ExplosionId = RocketContent::SmallExplosion};
            }
            // Types without a case and outside that range, such as the Trident unless its number
            // falls within it, are drawn with the plain defaults.
            return Look{};
    }
}

const glm::vec4 BodyShade{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 NoseShade{0.55f, 0.55f, 0.6f, 1.0f};
const glm::vec4 FinShade{0.75f, 0.75f, 0.75f, 1.0f};

// Makes a new material on each call, so an object built with it can have its colour or floats
// changed without touching others. Callers that want one material for many objects keep the result
// in a static, as ParticleMaterial and LineMaterial do.
std::shared_ptr<Engine::Material> TransparentMaterial(const char* name, const char* shader, glm::vec4 color) {
    auto material = std::make_shared<Engine::Material>(name, shader);
    material->SetRenderQueue(Engine::Material::TransparentQueue);
    material->SetColor(color);
    // Fully shown unless a fade's property block says otherwise (the glow multiplies by it).
    material->SetFloat(VisualEffects::ShaderIDs::Alpha(), 1.0f);
    return material;
}

// One material, made at the first call and handed to the bodies, stages, sails and other parts
// that take a tint. A change made to the material itself would show on all of them at once, so a
// tint for one weapon has to be set on its renderers.
std::shared_ptr<Engine::Material> DefaultTint() {
    static const auto material = [] {
        auto m = std::make_shared<Engine::Material>("Weapon", "Unit");
        m->SetColor(glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
        return m;
    }();
    return material;
}

// The mesh and the material are shared pointers, so one mesh can serve many objects. The returned
// reference points to a component on `object`; callers store its address, which stays good only
// while that object lives.
Engine::MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
                              std::shared_ptr<Engine::Material> material) {
    object.AddComponent<Engine::MeshFilter>(std::move(mesh));
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// A particle system on its own child, looking along `forward` of the parent, following the
// game's time scale.
Engine::ParticleSystem& AddParticles(GameObject& parent, const std::string& name, ParticleSettings settings,
                                     const glm::vec3& at, const glm::quat& facing,
                                     const std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager>& time) {
    // The local handle is dropped when the function returns, so the returned system lives on
    // through the parent's hold on its child.
    auto object = parent.CreateChild(name);
    object->GetTransform().SetLocalPosition(at);
    object->GetTransform().SetLocalRotation(facing);
    auto& system = object->AddComponent<Engine::ParticleSystem>(std::move(settings));
    // The material is common to the particle systems made here; what sets one system apart is in
    // its settings, so colour belongs in ColorOverLifetime and not in the material.
    system.SetSharedMaterial(RocketContent::ParticleMaterial());
    auto& adapter = object->AddComponent<VisualEffects::ParticlesTime>();
    adapter.Init(time);
    return system;
}

Engine::Gradient Fade(glm::vec4 from, glm::vec4 to) {
    Engine::Gradient g;
    g.Keys = {{0.0f, from}, {1.0f, to}};
    return g;
}

// A steady plume that starts by itself when enabled. A caller that wants it to wait must clear
// PlayOnEnable, as the satellite's impact smoke does.
ParticleSettings Smoke(float size) {
    ParticleSettings s;
    s.Looping = true;
    s.PlayOnEnable = true;
    s.Duration = 1.0f;
    s.RateOverTime = 30.0f;
    s.Lifetime = 1.4f;
    s.LifetimeVariation = 0.3f;
    s.Speed = 0.06f;
    s.ConeAngle = 20.0f;
    s.Size = size;
    s.SizeOverLifetime = Engine::AnimationCurve({{0.0f, 0.6f}, {1.0f, 2.5f}});
    s.ColorOverLifetime = Fade({0.85f, 0.85f, 0.85f, 0.55f}, {0.6f, 0.6f, 0.6f, 0.0f});
    // At 30 puffs a second living about 1.4 seconds, some 42 are alive at once, so the cap leaves
    // room for the longer-lived ones. Raising the rate or the lifetime calls for raising this too.
    s.MaxParticles = 64;
    return s;
}

// A short, narrow jet. Pass false for `playOnEnable` when a view is to start it later, as the
// stage exhausts and the Trident carrier's retro flame do.
ParticleSettings Flame(float size, bool playOnEnable) {
    ParticleSettings s;
    s.Looping = true;
    s.PlayOnEnable = playOnEnable;
    s.RateOverTime = 40.0f;
    s.Lifetime = 0.15f;
    s.Speed = 0.25f;
    s.ConeAngle = 8.0f;
    s.Size = size;
    s.SizeOverLifetime = Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.3f}});
    s.ColorOverLifetime = Fade({1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.35f, 0.05f, 0.0f});
    // Particles stay in the emitter's own space, so the jet moves and turns with the weapon
    // instead of being left behind as a string of puffs.
    s.Space = Engine::ParticleSpace::Local;
    // The jet needs about 6 particles (40 a second for 0.15 seconds). The Trident carrier doubles
    // the lifetime to 0.3, which makes 12 and still fits.
    s.MaxParticles = 16;
    return s;
}

// Backwards: a part's +Z turned to the parent's -Z.
const glm::quat Backwards = glm::angleAxis(3.1415927f, glm::vec3(0.0f, 1.0f, 0.0f));
// Outwards: a part's +Z turned to the parent's +Y (an effect snapped on the globe faces out).
const glm::quat Outwards = glm::angleAxis(-1.5707964f, glm::vec3(1.0f, 0.0f, 0.0f));

Effects::EffectsListener::EffectCondition When(GameActionType type, GameActionState state) {
    return Effects::EffectsListener::EffectCondition{type, state, false, 0.0f};
}

// The meshes of one template, made with its first instance and shared by the others.
using MeshCache = std::map<std::string, std::shared_ptr<Engine::Mesh>>;

// The key alone decides what comes back: once it is in the cache, `shape` is ignored. Two
// different shapes under one key in the same cache would therefore both show the first one, so
// keys must be unique within a template. The key also becomes the mesh's name.
std::shared_ptr<Engine::Mesh> Cached(MeshCache& cache, const std::string& key,
                                     const ProceduralShapes& shape) {
    // A missing key is inserted here as a null pointer, and because `mesh` is a reference, the
    // assignment below fills that cache entry directly.
    auto& mesh = cache[key];
    if (!mesh) {
        mesh = shape.Build(key);
    }
    return mesh;
}

// A glowing light of its own on `parent`.
GameObject& Bulb(GameObject& parent, const char* name, const glm::vec3& at, float radius,
                 const glm::vec4& color, MeshCache& meshes) {
    // `name` serves as object name, mesh key and material name. A second bulb of the same name in
    // one cache would reuse the first one's mesh, even with another radius, but would still get
    // its own material and colour.
    auto light = parent.CreateChild(name);
    light->GetTransform().SetLocalPosition(at);
    ProceduralShapes bulb;
    // The vertex shade is white so that the glow takes its colour purely from the material.
    bulb.Sphere(radius, glm::vec4(1.0f));
    AddMesh(*light, Cached(meshes, name, bulb), TransparentMaterial(name, "Glow", color));
    return *light;
}

// Builds one weapon in three nested levels: the root carries the view, triggers and collider;
// Pivot and Weapon below it let a movement component swing or turn the visible part without moving
// the root. Pointers to renderers, particle systems and zombies are gathered on the way down and
// handed over near the end, so a new part must be added to its list before the component that
// takes the list is created or initialised.
void BuildWeapon(GameObject& root, WeaponType type, const RocketContent::Services& s, MeshCache& meshes) {
    const Look look = LookOf(type);
    // Added first but initialised last, because its list of poolable parts is complete only after
    // the trail has been built.
    auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
    auto pivot = root.CreateChild("Pivot");
    auto weapon = pivot->CreateChild("Weapon");

    // The body, centred on the view: nose ahead, tail behind.
    const float half = look.Length * 0.5f;
    ProceduralShapes body;
    if (look.Plane) {
        // For a length of 0.45 this is a wing 0.63 across with a chord of 0.405, starting at
        // -0.225, and a nose cone from 0 to 0.225, so the tip still lands on `half`.
        body.Wing(look.Length * 1.4f, look.Length * 0.9f, -half, look.Length * 0.3f, BodyShade)
            .Cone(look.Radius, look.Length * 0.5f, 0.0f, NoseShade, 6);
    } else {
        // The nose takes a quarter of the length. Without stages the body takes the other three
        // quarters; with stages it takes 0.55 and leaves 0.2 for them. The ICBM (0.69 long) has
        // its nose from 0.345 back to 0.1725 and its body back to -0.207, and two stages of 0.069
        // each reach the tail at -0.345.
        const float bodyLength = look.Length * (look.Stages > 0 ? 0.55f : 0.75f);
        const float bodyStart = half - look.Length * 0.25f - bodyLength;
        body.Cylinder(look.Radius, bodyLength, bodyStart, BodyShade)
            .Cone(look.Radius, look.Length * 0.25f, half - look.Length * 0.25f, NoseShade);
        if (look.Wings) {
            body.Wing(look.Length * 0.9f, look.Length * 0.2f, -look.Length * 0.05f, look.Length * 0.1f,
                      FinShade);
        }
        // With stages below it the body ends in mid-rocket, so the fins go on the stages instead.
        if (look.Stages == 0) {
            body.Fins(4, look.Radius, look.Radius * 1.6f, look.Length * 0.18f, bodyStart, FinShade);
        }
    }
    auto bodyObject = weapon->CreateChild("Body");
    // The body opens the list of renderers that take the owner's colour; sails and stages join it
    // later. The marker, the path line and the hit-point bar stay out because they have colours of
    // their own.
    std::vector<Engine::MeshRenderer*> tinted{&AddMesh(
        *bodyObject,
        Cached(meshes, std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type)), body),
        DefaultTint())};
    // The flying laser satellite's sails, folded along its body at launch.
    std::vector<GameObject*> sails;
    if (type == WeaponType::SolarLaser) {
        // Right first, then left: the sail animation further down works out the side from the
        // index in `sails` (even is right), so this order must hold.
        for (const float side : {1.0f, -1.0f}) {
            auto hinge = bodyObject->CreateChild(side > 0.0f ? "Sail right" : "Sail left");
            // The hinge sits on the body's side and the panel is set 0.09 out from it. With half a
            // sail width of 0.08 that leaves a gap of 0.01, and turning the hinge alone swings the
            // whole panel.
            hinge->GetTransform().SetLocalPosition(glm::vec3(side * look.Radius, 0.0f, 0.0f));
            auto panel = hinge->CreateChild("Panel");
            panel->GetTransform().SetLocalPosition(glm::vec3(side * 0.09f, 0.0f, 0.0f));
            // The strip is made in the XY plane; this turn lays it flat in the XZ plane, so the
            // sail spreads sideways and along the body.
            panel->GetTransform().SetLocalRotation(Outwards);
            ProceduralShapes sail;
            sail.Strip(0.16f, 0.09f, glm::vec4(0.25f, 0.35f, 0.75f, 1.0f));
            tinted.push_back(&AddMesh(*panel, Cached(meshes, "Flying sail", sail), DefaultTint()));
            sails.push_back(hinge.get());
        }
    }

    // The stages below the body, the lowest first to fall.
    std::vector<Stages::DetachStage::Authored> stages;
    // Where the flame, the smoke and the trail start. The stages below move it step by step, but
    // since they fill exactly the length the body gave up, it ends at -half again, rounding aside.
    float tail = -half;
    if (look.Stages > 0) {
        // The stages share a fifth of the length, however many there are.
        const float stageLength = look.Length * 0.2f / static_cast<float>(look.Stages) * 1.0f;
        // The same point as the body's start above, worked out again. If the body's proportions
        // change, this must change with them or a gap opens between the body and the first stage.
        float top = half - look.Length * 0.25f - look.Length * 0.55f;
        // Works from the body down to the tail, so index 0 is the highest stage and the last index
        // the lowest.
        for (int i = 0; i < look.Stages; ++i) {
            const float bottom = top - stageLength;
            auto stageObject = weapon->CreateChild("Stage " + std::to_string(i + 1));
            ProceduralShapes shape;
            shape
                .Cylinder(look.Radius * (1.0f + 0.12f * static_cast<float>(i + 1)), stageLength, bottom,
                          FinShade)
                .Fins(4, look.Radius, look.Radius * 1.5f, stageLength * 0.8f, bottom, BodyShade);
            // Stage names double as mesh keys, which works because each template has a cache of
            // its own and a stage number has one shape within it.
            auto& renderer =
                AddMesh(*stageObject, Cached(meshes, "Stage " + std::to_string(i + 1), shape), DefaultTint());
            tinted.push_back(&renderer);
            auto& exhaust = AddParticles(*stageObject, "Exhaust", Flame(look.Radius * 3.0f, false),
                                         glm::vec3(0.0f, 0.0f, bottom), Backwards, s.Time);
            // The stage's renderer and its exhaust are handed over together so that both belong to
            // the piece that drops off. The exhaust was built not to play by itself.
            auto& element = stageObject->AddComponent<Stages::StageElement>(
                std::vector<Engine::MeshRenderer*>{&renderer},
                std::vector<Engine::ParticleSystem*>{&exhaust});
            Stages::DetachStage::Authored stage;
            // The lowest stage (the last made) burns out first.
            stage.TriggerProgress =
                0.35f * static_cast<float>(look.Stages - i) / static_cast<float>(look.Stages);
            stage.Element = &element;
            stage.FadeTime = 1.8f;
            // Inserting at the front turns the top-down building order round, so the list runs by
            // rising trigger progress: 0.175, then 0.35.
            stages.insert(stages.begin(), stage);
            top = bottom;
        }
        tail = top;
    }

    // The flame and the smoke at the tail, and the trail.
    std::vector<Engine::ParticleSystem*> lingering;
    // The Trident's flame hangs from a pivot that leans against the motion once its nose turns
    // out; the mount's forward is where the flame points at rest.
    Engine::Transform* exhaustMount = nullptr;
    // Stays null, like the mount, for everything but the Trident, whose movement component is the
    // one that receives them.
    Engine::Transform* exhaust = nullptr;
    if (!look.Plane) {
        GameObject* flameParent = weapon.get();
        glm::vec3 flameAt(0.0f, 0.0f, tail);
        glm::quat flameFacing = Backwards;
        // The mount takes over the offset to the tail and the backwards turn, so the flame itself
        // sits at the origin of the inner pivot, unrotated. At rest it therefore looks exactly
        // like any other rocket's flame, and turning the inner pivot swings the flame about the
        // tail.
        if (type == WeaponType::Trident) {
            auto mount = weapon->CreateChild("Exhaust mount");
            mount->GetTransform().SetLocalPosition(flameAt);
            mount->GetTransform().SetLocalRotation(Backwards);
            // Hides the outer `pivot` inside this block only; the spiral movement further down
            // uses the outer one.
            auto pivot = mount->CreateChild("Exhaust");
            exhaustMount = &mount->GetTransform();
            exhaust = &pivot->GetTransform();
            flameParent = pivot.get();
            flameAt = glm::vec3(0.0f);
            flameFacing = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        lingering.push_back(&AddParticles(*flameParent, "Flame", Flame(look.Radius * 2.5f, true), flameAt,
                                          flameFacing, s.Time));
        // The smoke hangs on the weapon and not on the flame's parent, so it does not lean when
        // the Trident's flame does.
        lingering.push_back(&AddParticles(*weapon, "Smoke", Smoke(look.Radius * 2.2f),
                                          glm::vec3(0.0f, 0.0f, tail), Backwards, s.Time));
    }
    // Added for planes too, with an empty list, so the view gets at least one zombie and one
    // tear-down whatever the weapon.
    auto& smoke = root.AddComponent<ParticlesViewZombie>(lingering);
    smoke.Init(s.Updates);
    std::vector<std::shared_ptr<Engine::Pooling::IPoolable>> poolables;
    std::vector<IViewZombie*> zombies{&smoke};
    std::vector<ITearDownView*> tearDowns{&smoke};
    // The trail takes part in three lists: its pooling component goes to the pool item, and its
    // zombie goes to the view both as a zombie and as a tear-down. A new lingering part needs the
    // same registrations.
    if (look.TrailWidth > 0.0f) {
        auto trailObject = weapon->CreateChild("Trail");
        trailObject->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, tail));
        auto& trail = trailObject->AddComponent<Engine::TrailRenderer>(96);
        trail.SetTime(3.0f);
        trail.SetMinVertexDistance(0.04f);
        trail.SetWidth(look.TrailWidth, look.TrailWidth * 0.2f);
        trail.SetColorGradient(Fade({1.0f, 1.0f, 1.0f, 0.85f}, {0.8f, 0.8f, 0.85f, 0.0f}));
        trail.SetSharedMaterial(RocketContent::LineMaterial());
        auto& pooled = trailObject->AddComponent<VisualEffects::PooledTrail>();
        // shared_from_this yields a pointer that joins the ownership already in place. A new
        // shared_ptr made from the reference would count on its own and delete the component a
        // second time. The cast brings the result to the concrete type.
        poolables.push_back(std::static_pointer_cast<VisualEffects::PooledTrail>(pooled.shared_from_this()));
        auto& trailZombie = trailObject->AddComponent<TrailViewZombie>();
        zombies.push_back(&trailZombie);
        tearDowns.push_back(&trailZombie);
    }

    // The defend marker: a red ring about the weapon, facing the camera's side of the globe.
    auto marker = root.CreateChild("Defend marker");
    // The ring is drawn in the XY plane, and this turn lays it flat about the weapon. It hangs on
    // the root, so it does not spin or lean with Pivot.
    marker->GetTransform().SetLocalRotation(Outwards);
    ProceduralShapes ring;
    // The inner edge at 0.55 of the length lies just beyond the nose and the tail, which reach 0.5
    // from the centre.
    ring.Ring(look.Length * 0.55f, look.Length * 0.65f, glm::vec4(1.0f), 20);
    AddMesh(*marker, Cached(meshes, "Defend marker", ring),
            TransparentMaterial("Defend marker", "Unit", glm::vec4(1.0f, 0.2f, 0.15f, 0.9f)));
    // Hidden from the start; the view receives it below as its DefendTarget.
    marker->SetActive(false);

    // Its own path line.
    auto path = root.CreateChild("Path");
    auto& pathLine = RocketContent::RangeLine(*path, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
    // Replaces the wider default that RangeLine has just set.
    pathLine.SetWidth(0.02f);
    pathLine.SetEnabled(false);
    auto& pathRenderer = path->AddComponent<Trajectories::LineTrajectoryRenderer>(40);

    // Weapons without stages get no StageView, and so one zombie fewer. The component must be in
    // `zombies` before the view is initialised at the end.
    if (!stages.empty()) {
        auto& stageView = root.AddComponent<Stages::StageView>(stages);
        stageView.Init(s.Callbacks, s.Replacer, s.Updates);
        zombies.push_back(&stageView);
    }

    // Effects: the launch at the silo, the blast where it lands, a burst where it is stopped (shot
    // down, or split into its children); an interceptor's own launch and strike.
    auto effects = root.CreateChild("Effects");
    std::vector<Effects::EffectsListener*> offence;
    // Adds one spawner per call to the shared Effects object and returns its address for the list
    // of the side it belongs to. Capturing by reference is fine because the lambda is not kept
    // after this function.
    auto spawn = [&](GameActionType when, GameActionState state, const char* id, bool snap, float scale) {
        auto& listener = effects->AddComponent<Effects::SpawnVFX>(
            When(when, state), Effects::SpawnVFX::Authored{id, nullptr, snap, scale, nullptr});
        listener.Init(s.GlobeRadius, s.Effects);
        return &listener;
    };
    offence.push_back(
        spawn(GameActionType::Attack, GameActionState::Started, RocketContent::Launch, true, 1.0f));
    offence.push_back(
        spawn(GameActionType::Attack, GameActionState::Completed, look.ExplosionId, true, 1.0f));
    offence.push_back(
        spawn(GameActionType::Attack, GameActionState::Cancelled, RocketContent::Interception, false, 1.0f));
    // An interceptor's launch is drawn at 0.6 of the size, and its strike uses the interception
    // burst, not the weapon's own explosion. Nothing is spawned here for a cancelled defence.
    std::vector<Effects::EffectsListener*> defence;
    defence.push_back(
        spawn(GameActionType::Defend, GameActionState::Started, RocketContent::Launch, true, 0.6f));
    defence.push_back(
        spawn(GameActionType::Defend, GameActionState::Completed, RocketContent::Interception, false, 1.0f));
    // An optional hook. It runs after the visual listeners are listed and before the triggers are
    // initialised, so that anything it adds to the lists still reaches them.
    if (s.AddSoundListeners) {
        s.AddSoundListeners(type, *effects, offence, defence);
    }
    std::vector<Effects::GameActionProgressListener*> progress;
    if (!sails.empty()) {
        // The sails swing open early in the flight and fold again before it ends.
        auto& animator = root.AddComponent<Engine::Animator>();
        // The clip keeps its own copy of the sail pointers, since it outlives this function and a
        // reference to the local list would dangle.
        auto swing = [sails](float from, float to) {
            return std::make_shared<Engine::AnimationClip>(
                "Sails", 1.0f, [sails, from, to](GameObject&, float time) {
                    // Runs evenly from `from` to `to`: when opening (1 to 0), a time of 0.25 gives
                    // 0.75, which is a turn of 67.5 degrees.
                    const float folded = from + (to - from) * time;
                    for (std::size_t i = 0; i < sails.size(); ++i) {
                        // Mirrors the turn for the left sail. At 90 degrees the right panel goes
                        // from +X to +Y and the left one from -X to +Y, so both fold up to the
                        // same side.
                        const float side = i % 2 == 0 ? 1.0f : -1.0f;
                        sails[i]->GetTransform().SetLocalRotation(
                            glm::angleAxis(side * folded * 1.5707964f, glm::vec3(0.0f, 0.0f, 1.0f)));
                    }
                });
        };
        SolarLaserMoveAnimation::Authored sailing;
        // The satellite's flight is an action of type None (it strikes nothing).
        sailing.ExpectedType = GameActionType::None;
        // The same motion run in opposite directions: 1 is folded, 0 is spread.
        sailing.OpenSails = swing(1.0f, 0.0f);
        sailing.CloseSails = swing(0.0f, 1.0f);
        auto& animation = effects->AddComponent<SolarLaserMoveAnimation>(std::move(sailing));
        animation.Init(&animator);
        progress.push_back(&animation);
    }
    // Both triggers are put on every weapon, since one template covers its use in attack and in
    // defence. They come after the sound hook and the sail animation so that the lists they
    // receive are full.
    root.AddComponent<Effects::OffenderEffectsTrigger>().Init(s.Callbacks, offence, progress);
    root.AddComponent<Effects::DefenderEffectsTrigger>().Init(s.Callbacks, defence);

    // The superweapons that take several interceptors show how much of them is left.
    if (type == WeaponType::Tsar || type == WeaponType::Trident) {
        auto bar = root.CreateChild("Hit points");
        bar->GetTransform().SetLocalPosition(glm::vec3(0.0f, look.Radius * 4.0f, 0.0f));
        // The strip is one unit square, so this scale is its size: for the Tsar 0.75 wide and 0.06
        // high, 0.272 above the centre.
        bar->GetTransform().SetLocalScale(glm::vec3(look.Length, look.Length * 0.08f, 1.0f));
        ProceduralShapes strip;
        strip.Strip(1.0f, 1.0f, glm::vec4(1.0f));
        // A fresh material for each instance, so the fill level of one bar does not show on
        // another. It starts full.
        auto material = TransparentMaterial("Hit points", "HitPoints", glm::vec4(1.0f));
        material->SetFloat(VisualEffects::ShaderIDs::HitPointsNormalized(), 1.0f);
        auto& renderer = AddMesh(*bar, Cached(meshes, "Hit points", strip), std::move(material));
        root.AddComponent<OffenderHitPointsView>(std::vector<Engine::MeshRenderer*>{&renderer}, 0.15f)
            .Init(s.Updates);
    }

    RocketView::Authored authored;
    // A negative layer means that weapons cannot be tapped: no collider is made and TapTarget is
    // left as it was.
    if (s.TapLayer >= 0) {
        // Wider than the body, so a finger finds a rocket in flight.
        auto& tap =
            root.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), std::max(look.Length * 0.6f, 0.2f));
        tap.SetLayer(s.TapLayer);
        authored.TapTarget = &tap;
    }
    authored.DefendTarget = marker.get();
    // Out of its silo growing to full size, then at full size to the end.
    authored.ScaleCurve = Engine::AnimationCurve({{0.0f, 0.3f}, {0.04f, 1.0f}});
    // Copied and not moved, because the StealthView below takes the same list.
    authored.Tinted = tinted;
    if (type == WeaponType::StealthBomber) {
        root.AddComponent<StealthView>(StealthView::Authored{tinted}).Init(s.Replacer, s.Updates);
    }
    // `authored` is moved away here, so everything in it has to be set above. The view is
    // initialised only further down, once its movement is known.
    auto& view = root.AddComponent<RocketView>(std::move(authored));
    // At most one movement applies, since the four conditions below pick out different types. If a
    // type met two of them, the later one would replace the earlier. It stays null for plain
    // rockets, and the view is given that null.
    IWeaponMovement* movement = nullptr;
    if (look.Spiral) {
        // The curve is zero at both ends, so the spiral widens over the first 15% and closes over
        // the last 15%, leaving the missile on its true path at launch and impact. The last
        // argument spreads the type number over the degrees of a circle and is the same for all
        // weapons of that type.
        auto& spiral = root.AddComponent<SpiralWeaponMovement>(
            SpiralWeaponMovement::Authored{
                &pivot->GetTransform(), &weapon->GetTransform(),
                Engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}}), 0.03f,
                300.0f},
            static_cast<float>((static_cast<int>(type) * 97) % 360));
        spiral.Init(s.Frames);
        movement = &spiral;
    }
    if (look.Plane) {
        movement = &root.AddComponent<PlaneMovement>(PlaneMovement::Authored{});
    }
    if (type == WeaponType::Trident) {
        // Over the last quarter of its climb the nose turns out, away from the globe.
        movement = &root.AddComponent<TridentMovement>(TridentMovement::Authored{
            0.75f, Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.7f}, {1.0f, 1.0f}}), exhaust, exhaustMount,
            0.6f});
    }
    if (type == WeaponType::SolarLaser) {
        // Degrees per second about its up axis.
        movement = &root.AddComponent<SolarLaserMovement>(90.0f, &weapon->GetTransform());
    }
    // The view ties the parts together, so it comes after the zombies, the tear-downs and the
    // movement. Lists extended after this call are not certain to reach it.
    view.Init(RocketView::Collaborators{&pathRenderer, movement, s.Updates, zombies, tearDowns, &poolItem});
    poolItem.Init(std::move(poolables));
}

// A single puff of `count` particles in all directions. PlayOnEnable is left at its default, so
// callers that want to fire it themselves must clear it; several also narrow the cone.
ParticleSettings Burst(int count, float lifetime, float speed, float size, Engine::Gradient colors) {
    ParticleSettings s;
    s.Burst = count;
    s.RateOverTime = 0.0f;
    s.Duration = 0.05f;
    s.Lifetime = lifetime;
    s.LifetimeVariation = 0.35f;
    s.Speed = speed;
    s.SpeedVariation = 0.6f;
    s.ConeAngle = 180.0f;
    s.Drag = 1.5f;
    s.Size = size;
    s.SizeOverLifetime = Engine::AnimationCurve({{0.0f, 0.4f}, {0.25f, 1.0f}, {1.0f, 1.6f}});
    s.ColorOverLifetime = std::move(colors);
    // Equal to the burst, so the whole puff fits and no more is reserved.
    s.MaxParticles = count;
    return s;
}

// Goes from pale yellow through orange and dark red to grey while the alpha falls from 1 to 0, so
// particles have faded out by the time they die.
Engine::Gradient FireColors() {
    Engine::Gradient g;
    g.Keys = {{0.0f, {1.0f, 1.0f, 0.8f, 1.0f}},
              {0.2f, {1.0f, 0.7f, 0.2f, 0.95f}},
              {0.6f, {0.8f, 0.2f, 0.05f, 0.6f}},
              {1.0f, {0.25f, 0.2f, 0.2f, 0.0f}}};
    return g;
}

// `size` scales speeds, particle sizes and the flash together, so one recipe serves the three
// explosions. At 0.85 the fireball flies out at 1.53 with particles of 0.765, and the flash swells
// from 0.255 to 0.935.
std::shared_ptr<Engine::ObjectTemplate> ExplosionTemplate(
    float size, int count, std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time) {
    // Held through a shared pointer so that the lambda, whose captures are constant, can still
    // fill the map, and so that copies of the lambda use one cache.
    auto meshes = std::make_shared<MeshCache>();
    return std::make_shared<Engine::ObjectTemplate>("Explosion", [size, count, time,
                                                                  meshes](GameObject& root) {
        root.AddComponent<VisualEffects::VFXUnit>(0.0f);
        AddParticles(root, "Fireball", Burst(count, 1.3f, size * 1.8f, size * 0.9f, FireColors()),
                     glm::vec3(0.0f), Outwards, time);
        // Half as many particles as the fireball, slower and living 3 seconds against 1.3, so the
        // smoke is still there when the fire has gone.
        ParticleSettings smoke = Burst(count / 2, 3.0f, size * 0.5f, size * 0.9f,
                                       Fade({0.35f, 0.32f, 0.3f, 0.7f}, {0.3f, 0.3f, 0.3f, 0.0f}));
        // Narrowed from the full sphere so that the smoke goes away from the globe instead of into
        // it.
        smoke.ConeAngle = 70.0f;
        AddParticles(root, "Smoke", smoke, glm::vec3(0.0f), Outwards, time);
        // The flash: a bright dome swelling and fading in the first half second.
        auto flash = root.CreateChild("Flash");
        ProceduralShapes dome;
        // A radius of one, so the scaler's figures below can be read as world radii when the root
        // is at normal size.
        dome.Sphere(1.0f, glm::vec4(1.0f), 6, 12);
        auto& renderer = AddMesh(*flash, Cached(*meshes, "Flash", dome),
                                 TransparentMaterial("Flash", "Glow", glm::vec4(1.0f, 0.8f, 0.45f, 1.0f)));
        flash->AddComponent<VisualEffects::SubVFXScaler>(size * 0.3f, size * 1.1f, 0.0f, 0.35f);
        flash->AddComponent<VisualEffects::SubVFXAlphaChanger>(
            Engine::AnimationCurve({{0.0f, 0.8f}, {1.0f, 0.0f}}), 0.0f, 0.45f, &renderer);
    });
}

}  // namespace

// Shared by all systems that AddParticles builds. It stays white because the settings carry the
// colour.
std::shared_ptr<Engine::Material> RocketContent::ParticleMaterial() {
    static const auto material = TransparentMaterial("Particles", "Particle", glm::vec4(1.0f));
    return material;
}

// Shared by range lines, weapon paths, trails and the satellite's beam. Each sets its colour on
// its own renderer, so colouring this material would affect them all.
std::shared_ptr<Engine::Material> RocketContent::LineMaterial() {
    static const auto material = TransparentMaterial("Lines", "Line", glm::vec4(1.0f));
    return material;
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::PodTemplate(const Services&) {
    return std::make_shared<Engine::ObjectTemplate>(
        "Infiltrator pod", [meshes = std::make_shared<MeshCache>()](GameObject& root) {
            auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
            root.AddComponent<PodView>();
            // A capsule standing on its end, its light on top; up is +Y, the shapes run along +Z.
            auto body = root.CreateChild("Body");
            body->GetTransform().SetLocalRotation(Outwards);
            ProceduralShapes capsule;
            // The tube ends at 0.07 and the cone at 0.11. The light below is centred at 0.12 with
            // a radius of 0.018, so it just caps the tip.
            capsule.Cylinder(0.035f, 0.07f, 0.0f, BodyShade).Cone(0.035f, 0.04f, 0.07f, NoseShade);
            auto& shell = AddMesh(*body, Cached(*meshes, "Pod", capsule), DefaultTint());
            (void)shell;
            Bulb(root, "Pod light", glm::vec3(0.0f, 0.12f, 0.0f), 0.018f, glm::vec4(0.4f, 1.0f, 0.5f, 1.0f),
                 *meshes);
            // Nothing in the pod needs resetting through the pool, so the list is empty, but the
            // item is still initialised last as in the other builders.
            poolItem.Init({});
        });
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::FireTemplate(const Services& services) {
    // The services are copied into the lambda because the template is used after this call has
    // returned.
    return std::make_shared<Engine::ObjectTemplate>("Nation fire", [services](GameObject& root) {
        auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
        ParticleSettings flames;
        flames.Looping = true;
        flames.PlayOnEnable = false;
        flames.RateOverTime = 30.0f;
        flames.Lifetime = 0.9f;
        flames.LifetimeVariation = 0.3f;
        flames.Speed = 0.12f;
        flames.SpeedVariation = 0.4f;
        flames.ConeAngle = 25.0f;
        flames.Size = 0.09f;
        flames.SizeOverLifetime = Engine::AnimationCurve({{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.2f}});
        flames.ColorOverLifetime = FireColors();
        flames.MaxParticles = 48;
        // Starts as a copy of the flames, so it also loops, waits to be started and keeps their
        // cone and variations. A later change to one of those in `flames` carries over to the
        // smoke.
        ParticleSettings smoke = flames;
        smoke.RateOverTime = 10.0f;
        smoke.Lifetime = 2.5f;
        smoke.Speed = 0.08f;
        smoke.Size = 0.12f;
        smoke.SizeOverLifetime = Engine::AnimationCurve({{0.0f, 0.6f}, {1.0f, 2.2f}});
        smoke.ColorOverLifetime = Fade({0.25f, 0.22f, 0.2f, 0.55f}, {0.3f, 0.3f, 0.3f, 0.0f});
        smoke.MaxParticles = 40;
        FireView::Authored authored;
        authored.Burning.push_back(
            &AddParticles(root, "Flames", flames, glm::vec3(0.0f), Outwards, services.Time));
        authored.Burning.push_back(
            &AddParticles(root, "Smoke", smoke, glm::vec3(0.0f, 0.05f, 0.0f), Outwards, services.Time));
        // The blast has an object of its own, given to the view separately from the burning
        // systems, so it can be placed elsewhere without moving the fire.
        auto spawner = root.CreateChild("Spawner");
        authored.Spawner = spawner.get();
        ParticleSettings blast = Burst(24, 0.8f, 0.25f, 0.08f, FireColors());
        blast.PlayOnEnable = false;
        authored.Blast.push_back(
            &AddParticles(*spawner, "Blast", blast, glm::vec3(0.0f), Outwards, services.Time));
        root.AddComponent<FireView>(std::move(authored)).Init(services.Updates);
        poolItem.Init({});
    });
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::SatelliteTemplate(const Services& services) {
    return std::make_shared<Engine::ObjectTemplate>(
        "Solar laser satellite", [services, meshes = std::make_shared<MeshCache>()](GameObject& root) {
            auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
            SatelliteView::Authored authored;
            // A drum along its forward axis with a lens facing the globe (down is -Y) and two
            // solar sails that swing out to either side.
            auto body = root.CreateChild("Body");
            authored.Body = body.get();
            ProceduralShapes drum;
            drum.Cylinder(0.05f, 0.16f, -0.08f, BodyShade).Cone(0.05f, 0.05f, 0.08f, NoseShade);
            AddMesh(*body, Cached(*meshes, "Satellite", drum), DefaultTint());
            auto lens = body->CreateChild("Lens");
            lens->GetTransform().SetLocalPosition(glm::vec3(0.0f, -0.05f, 0.0f));
            ProceduralShapes glow;
            glow.Sphere(0.03f, glm::vec4(1.0f));
            AddMesh(*lens, Cached(*meshes, "Satellite lens", glow),
                    TransparentMaterial("Laser lens", "Glow", glm::vec4(1.0f, 0.55f, 0.2f, 1.0f)));
            // Right, then left, and stored in that order. As with the flying satellite, the hinge
            // and not the panel is handed over, so a turn swings the sail from the drum's side.
            for (const float side : {1.0f, -1.0f}) {
                auto hinge = body->CreateChild(side > 0.0f ? "Sail right" : "Sail left");
                hinge->GetTransform().SetLocalPosition(glm::vec3(side * 0.05f, 0.0f, 0.0f));
                auto panel = hinge->CreateChild("Panel");
                panel->GetTransform().SetLocalPosition(glm::vec3(side * 0.11f, 0.0f, 0.0f));
                panel->GetTransform().SetLocalRotation(Outwards);
                ProceduralShapes sail;
                sail.Strip(0.2f, 0.1f, glm::vec4(0.25f, 0.35f, 0.75f, 1.0f));
                AddMesh(*panel, Cached(*meshes, "Satellite sail", sail), DefaultTint());
                authored.Sails.push_back(hinge.get());
            }
            auto beam = root.CreateChild("Beam");
            auto& line = beam->AddComponent<Engine::LineRenderer>();
            // The two points of the beam are world positions, so the satellite's own movement and
            // rotation do not bend or offset the line.
            line.SetUseWorldSpace(true);
            line.SetSharedMaterial(LineMaterial());
            line.SetColors(glm::vec4(1.0f, 0.85f, 0.4f, 0.95f), glm::vec4(1.0f, 0.35f, 0.1f, 0.8f));
            line.SetPositionCount(2);
            authored.Beam = &line;
            auto impact = root.CreateChild("Laser impact");
            authored.Impact = impact.get();
            // Borrows the short jet and recolours it. It does not play by itself, since the impact
            // should show only while the beam strikes.
            ParticleSettings sparks = Flame(0.06f, false);
            sparks.ColorOverLifetime = FireColors();
            authored.ImpactParticles.push_back(
                &AddParticles(*impact, "Sparks", sparks, glm::vec3(0.0f), Outwards, services.Time));
            ParticleSettings smoke = Smoke(0.08f);
            // Smoke starts on enable unless told otherwise; without this it would rise before the
            // laser had fired.
            smoke.PlayOnEnable = false;
            authored.ImpactParticles.push_back(
                &AddParticles(*impact, "Smoke", smoke, glm::vec3(0.0f), Outwards, services.Time));
            root.AddComponent<SatelliteView>(std::move(authored)).Init(services.Updates);
            // A puff that rises with it as it lifts off (it follows the view: the view is placed
            // only after its action has started).
            auto effects = root.CreateChild("Effects");
            // The root is passed as the object to follow and snapping is off, so the puff stays
            // with the satellite and is not pinned to the globe.
            auto& liftOff = effects->AddComponent<Effects::SpawnVFX>(
                When(GameActionType::Construct, GameActionState::Started),
                Effects::SpawnVFX::Authored{RocketContent::Launch, &root, false, 1.0f, nullptr});
            liftOff.Init(services.GlobeRadius, services.Effects);
            root.AddComponent<Effects::SuperweaponEffectsTrigger>().Init(services.Callbacks, {&liftOff});
            poolItem.Init({});
        });
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::TridentTemplate(const Services& services) {
    return std::make_shared<Engine::ObjectTemplate>(
        "Trident carrier", [services, meshes = std::make_shared<MeshCache>()](GameObject& root) {
            auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
            TridentView::Authored authored;
            // A hull along its forward axis (the way it climbs: down towards the globe for the
            // shipped altitudes), its retro flame at the front, two wings that swing open, and
            // the missiles in a row on its side, where their tubes are (the carrier's frame in
            // the attack is this one turned half a turn about X).
            auto body = root.CreateChild("Body");
            authored.Body = body.get();
            ProceduralShapes hull;
            // The tube runs from -0.25 to 0.25 with a cone on either end, the rear one given a
            // negative length so that it points back. The hull thus spans -0.35 to 0.35, and the
            // fins sit at the tail from -0.3 to -0.18.
            hull.Cylinder(0.06f, 0.5f, -0.25f, BodyShade)
                .Cone(0.06f, 0.1f, 0.25f, NoseShade)
                .Cone(0.06f, -0.1f, -0.25f, NoseShade)
                .Fins(4, 0.06f, 0.05f, 0.12f, -0.3f, FinShade);
            AddMesh(*body, Cached(*meshes, "Trident hull", hull), DefaultTint());
            std::vector<GameObject*> wings;
            for (const float side : {1.0f, -1.0f}) {
                auto hinge = body->CreateChild(side > 0.0f ? "Wing right" : "Wing left");
                hinge->GetTransform().SetLocalPosition(glm::vec3(side * 0.06f, 0.0f, 0.0f));
                auto panel = hinge->CreateChild("Panel");
                panel->GetTransform().SetLocalPosition(glm::vec3(side * 0.15f, 0.0f, 0.0f));
                panel->GetTransform().SetLocalRotation(Outwards);
                ProceduralShapes wing;
                wing.Strip(0.28f, 0.34f, glm::vec4(0.3f, 0.3f, 0.4f, 1.0f));
                AddMesh(*panel, Cached(*meshes, "Trident wing", wing), DefaultTint());
                wings.push_back(hinge.get());
            }
            // Turns a missile's +Z to the carrier's -Y, so the noses point straight out of the
            // hull's side.
            const glm::quat sideways = glm::angleAxis(1.5707964f, glm::vec3(1.0f, 0.0f, 0.0f));
            for (int i = 0; i < 5; ++i) {
                auto missile = body->CreateChild("Missile " + std::to_string(i + 1));
                // Five missiles 0.1 apart, from z = 0.25 down to -0.15. Each one's base lies at y
                // = -0.08 and its nose at -0.19, which clears the hull's radius of 0.06.
                missile->GetTransform().SetLocalPosition(
                    glm::vec3(0.0f, -0.12f, 0.25f - 0.1f * static_cast<float>(i)));
                missile->GetTransform().SetLocalRotation(sideways);
                ProceduralShapes shape;
                shape.Cylinder(0.018f, 0.07f, -0.04f, BodyShade).Cone(0.018f, 0.04f, 0.03f, NoseShade, 6);
                AddMesh(*missile, Cached(*meshes, "Trident missile", shape), DefaultTint());
                authored.Rockets.push_back(missile.get());
            }
            // A longer, faster jet than a rocket's. It hangs on the root just inside the nose tip
            // and faces forward, against the direction of travel, to brake the carrier.
            ParticleSettings flame = Flame(0.14f, false);
            flame.Lifetime = 0.3f;
            flame.Speed = 0.5f;
            authored.ExhaustParticles.push_back(
                &AddParticles(root, "Exhaust", flame, glm::vec3(0.0f, 0.0f, 0.32f),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), services.Time));
            // The wings fold along the hull and swing out as it opens.
            authored.OpenAnimation =
                std::make_shared<Engine::AnimationClip>("Open", 1.0f, [wings](GameObject&, float time) {
                    for (std::size_t i = 0; i < wings.size(); ++i) {
                        // Relies on the wings having been stored right, then left. At time 0 both
                        // stand folded at 90 degrees towards +Y; at time 1 the turn is zero and
                        // they lie spread.
                        const float side = i % 2 == 0 ? 1.0f : -1.0f;
                        wings[i]->GetTransform().SetLocalRotation(
                            glm::angleAxis(side * (1.0f - time) * 1.5707964f, glm::vec3(0.0f, 0.0f, 1.0f)));
                    }
                });
            // Reaches 0.8 of the way at 0.6 of the time, so the climb is quick at first and slows
            // for the last fifth.
            authored.AscensionCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.8f}, {1.0f, 1.0f}});
            authored.AscensionAnimationThreshold = 0.6f;
            auto& animator = root.AddComponent<Engine::Animator>();
            root.AddComponent<TridentView>(std::move(authored)).Init(&animator, services.Updates);
            // A puff about it as it starts to unfold (following it, for the same reason).
            auto effects = root.CreateChild("Effects");
            auto& unfold = effects->AddComponent<Effects::SpawnVFX>(
                When(GameActionType::Spawn, GameActionState::Started),
                Effects::SpawnVFX::Authored{RocketContent::Launch, &root, false, 0.8f, nullptr});
            unfold.Init(services.GlobeRadius, services.Effects);
            root.AddComponent<Effects::SuperweaponEffectsTrigger>().Init(services.Callbacks, {&unfold});
            poolItem.Init({});
        });
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::KaliStormTemplate(const Services& services) {
    return std::make_shared<Engine::ObjectTemplate>("Kali storm dome", [services,
                                                                        meshes =
                                                                            std::make_shared<MeshCache>()](
                                                                           GameObject& root) {
        auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
        std::vector<KaliStormView::ScalingInfo> scaled;
        // A translucent shell (half of it under the ground) that overshoots a little as it
        // swells, and a brighter ring on the ground at its rim.
        auto shell = root.CreateChild("Shell");
        ProceduralShapes sphere;
        // A unit sphere, so the scale set by the view is the dome's radius before any scaling of
        // the root.
        sphere.Sphere(1.0f, glm::vec4(1.0f), 10, 20);
        AddMesh(*shell, Cached(*meshes, "Storm dome", sphere),
                TransparentMaterial("Storm dome", "Glow", glm::vec4(0.45f, 0.55f, 1.0f, 0.35f)));
        // Swells to 1.08 at three quarters of the time and settles back to 1.
        scaled.push_back({shell.get(), Engine::AnimationCurve({{0.0f, 0.0f}, {0.75f, 1.08f}, {1.0f, 1.0f}})});
        auto rim = root.CreateChild("Rim");
        rim->GetTransform().SetLocalRotation(Outwards);
        ProceduralShapes ring;
        // The outer edge is at 1, the shell's radius, so once both curves have reached 1 the rim
        // lies where the dome meets the ground. While the shell overshoots it stands slightly
        // outside the rim.
        ring.Ring(0.92f, 1.0f, glm::vec4(1.0f), 48);
        AddMesh(*rim, Cached(*meshes, "Storm rim", ring),
                TransparentMaterial("Storm rim", "Glow", glm::vec4(0.7f, 0.8f, 1.0f, 0.8f)));
        scaled.push_back({rim.get(), Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}})});
        // A burst of dust where the storm opens.
        auto& puff = root.AddComponent<Effects::SpawnVFX>(
            Effects::EffectsListener::EffectCondition{GameActions::GameActionType::Spawn,
                                                      GameActions::GameActionState::Started, false, 0.0f},
            Effects::SpawnVFX::Authored{RocketContent::Launch, nullptr, true, 3.0f, nullptr});
        puff.Init(services.GlobeRadius, services.Effects);
        root.AddComponent<Effects::SuperweaponEffectsTrigger>().Init(
            services.Callbacks, std::vector<Effects::EffectsListener*>{&puff});
        root.AddComponent<KaliStormView>(std::move(scaled)).Init(services.Updates);
        poolItem.Init({});
    });
}

// The level goes into the template's name only; BuildWeapon does not receive it, so the levels of
// a type look alike. Each template has its own mesh cache, so meshes are shared between instances
// of one level but not across levels.
std::shared_ptr<Engine::ObjectTemplate> RocketContent::WeaponView(WeaponType type, int level,
                                                                  const Services& services) {
    const std::string name = std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type)) +
                             " " + std::to_string(level);
    return std::make_shared<Engine::ObjectTemplate>(
        name, [type, services, meshes = std::make_shared<MeshCache>()](GameObject& root) {
            BuildWeapon(root, type, services, *meshes);
        });
}

// Lists a visual for each named type that is an offender, a defender or both. `defenders` may be
// null, in which case only offenders count.
std::vector<WeaponVisualData> RocketContent::WeaponVisuals(const IOffendersRepository& offenders,
                                                           const IDefendersRepository* defenders,
                                                           const Services& services) {
    std::vector<WeaponVisualData> visuals;
    for (const auto& entry : WeaponTypeNames) {
        const WeaponType type = entry.value;
        std::size_t levels = 0;
        if (offenders.IsOffender(type)) {
            const auto& row = offenders.GetOffenderData(type);
            // The longer of the two level lists decides, and at least one level is made: 3
            // delivery times and 4 ranges give 4 levels, and two empty lists give 1.
            levels =
                std::max({levels, row.DeliveryTime().size(), row.MaxGlobeRange().size(), std::size_t{1}});
        }
        if (defenders && defenders->IsDefender(type)) {
            // Keeps the offender's count in the comparison, so a type that plays both parts has a
            // view for the higher of its levels.
            levels =
                std::max({levels, defenders->GetDefenderData(type).ReactionTime().size(), std::size_t{1}});
        }
        // Zero is left only when the type is in neither table, because either branch above raises
        // it to at least one.
        if (levels == 0) {
            continue;
        }
        WeaponVisualData visual{type, {}};
        for (std::size_t level = 0; level < levels; ++level) {
            visual.Levels.push_back(WeaponView(type, static_cast<int>(level), services));
        }
        visuals.push_back(std::move(visual));
    }
    // The pod has its own template and a single level, and is added only when infiltrators are in
    // play.
    if (offenders.IsOffender(WeaponType::Infiltrators)) {
        visuals.push_back({WeaponType::Infiltrators_CHILD, {PodTemplate(services)}});
    }
    return visuals;
}

std::vector<VisualEffects::VFXEntry> RocketContent::Effects(
    std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time) {
    auto launch = std::make_shared<Engine::ObjectTemplate>("Launch", [time](GameObject& root) {
        root.AddComponent<VisualEffects::VFXUnit>(0.0f);
        ParticleSettings puff =
            Burst(14, 1.2f, 0.25f, 0.12f, Fade({0.9f, 0.9f, 0.9f, 0.8f}, {0.7f, 0.7f, 0.7f, 0.0f}));
        // Keeps the dust in a cone away from the ground, where a full burst would send half of it
        // below the surface.
        puff.ConeAngle = 60.0f;
        AddParticles(root, "Puff", puff, glm::vec3(0.0f), Outwards, time);
    });
    auto interception = std::make_shared<Engine::ObjectTemplate>("Interception", [time](GameObject& root) {
        root.AddComponent<VisualEffects::VFXUnit>(0.0f);
        AddParticles(root, "Burst",
                     Burst(24, 0.6f, 0.6f, 0.12f, Fade({1.0f, 1.0f, 1.0f, 1.0f}, {0.6f, 0.8f, 1.0f, 0.0f})),
                     glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), time);
    });
    // The ids here are those used by LookOf and the spawners above, so an effect id added there
    // needs an entry here as well. The three explosions differ in size and particle count alone.
    return {
        {Launch, launch, 8},
        {Interception, interception, 6},
        {SmallExplosion, ExplosionTemplate(0.35f, 28, time), 6},
        {Explosion, ExplosionTemplate(0.55f, 40, time), 6},
        {LargeExplosion, ExplosionTemplate(0.85f, 56, time), 4},
    };
}

// Builds its meshes and materials anew on each call, without a cache, so it suits a few markers
// made once. The marker belongs to `parent` and starts hidden; the returned reference is good for
// as long as the parent keeps it.
Engine::GameObject& RocketContent::AttackMarker(
    Engine::GameObject& parent, const std::string& name, const glm::vec4& color,
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime) {
    auto marker = parent.CreateChild(name);
    // The ring has its own object so that the indicator can animate it while the centre dot, which
    // is on the marker itself, stays put.
    auto ringObject = marker->CreateChild("Ring");
    ProceduralShapes ring;
    ring.Ring(0.16f, 0.2f, glm::vec4(1.0f), 32);
    AddMesh(*ringObject, ring.Build(name), TransparentMaterial(name.c_str(), "Unit", color));
    ProceduralShapes dot;
    // An inner radius of zero closes the ring into a disc.
    dot.Ring(0.0f, 0.04f, glm::vec4(1.0f), 12);
    AddMesh(*marker, dot.Build(name + " centre"), TransparentMaterial(name.c_str(), "Unit", color));
    auto& indicator = marker->AddComponent<AttackIndicator>(&ringObject->GetTransform());
    indicator.Init(std::move(realTime));
    marker->SetActive(false);
    return *marker;
}

// The caller supplies the object and may still change the width, as a weapon's path line does. The
// colour goes on both ends of the line and not into the shared material.
Engine::LineRenderer& RocketContent::RangeLine(Engine::GameObject& parent, const glm::vec4& color) {
    auto& line = parent.AddComponent<Engine::LineRenderer>();
    line.SetSharedMaterial(LineMaterial());
    line.SetWidth(0.03f);
    line.SetColors(color, color);
    return line;
}

std::shared_ptr<Engine::ObjectTemplate> RocketContent::SemeyLauncherTemplate(const Services& services) {
    return std::make_shared<Engine::ObjectTemplate>(
        "Semey launcher", [services, meshes = std::make_shared<MeshCache>()](GameObject& root) {
            // One paint for all launchers, made when the first is built. The missiles use the
            // default tint instead.
            static const auto paint = [] {
                auto m = std::make_shared<Engine::Material>("Semey launcher", "Unit");
                m->SetColor(glm::vec4(0.46f, 0.5f, 0.36f, 1.0f));
                return m;
            }();
            const glm::vec3 x(1.0f, 0.0f, 0.0f);
            const glm::vec3 y(0.0f, 1.0f, 0.0f);
            const glm::vec3 z(0.0f, 0.0f, 1.0f);
            auto& poolItem = root.AddComponent<Utilities::MonoDisposablePoolItem>();
            auto& animator = root.AddComponent<Engine::Animator>();
            // Shown 1.6 times the size it is built at, to be seen from orbit; the baked muzzle point
            // (Assets/Data/BakedData/SemeyLauncher.json) is the mouth of its top tube at that size,
            // the rack raised.
            root.GetTransform().SetLocalScale(glm::vec3(1.6f));
            // A box of `half` x, y extents along z from z0 for `length`: a square tube turned flat
            // and stretched.
            auto block = [&](GameObject& parent, const char* name, glm::vec2 half, float z0, float length,
                             float height, const glm::vec4& shade) {
                // Two nested objects are needed: the inner one turns the four-sided tube by 45
                // degrees, then the outer one stretches it. Scaling and turning on one object
                // would stretch along the diagonals and give a diamond. The turned tube reaches
                // 0.7071 from its axis, so a half width of 0.065 times 1.4142 comes out at 0.065
                // again.
                auto outer = parent.CreateChild(name);
                outer->GetTransform().SetLocalPosition(glm::vec3(0.0f, height, z0 + length * 0.5f));
                outer->GetTransform().SetLocalScale(
                    glm::vec3(half.x * 1.4142135f, half.y * 1.4142135f, length));
                auto inner = outer->CreateChild("Shape");
                inner->GetTransform().SetLocalRotation(glm::angleAxis(0.7853982f, z));
                ProceduralShapes tube;
                tube.Cylinder(1.0f, 1.0f, -0.5f, shade, 4);
                // Keyed by the block's name, so two blocks of one name would share the first one's
                // shade.
                AddMesh(*inner, Cached(*meshes, std::string("Launcher block ") + name, tube), paint);
            };
            // The carrier: a bed on three axles, its cab ahead.
            block(root, "Bed", {0.065f, 0.018f}, -0.17f, 0.34f, 0.06f, BodyShade);
            block(root, "Cab", {0.06f, 0.04f}, 0.17f, 0.08f, 0.085f, BodyShade);
            ProceduralShapes wheel;
            // One cylinder 0.15 long stands for both wheels of an axle. Turned across the bed it
            // sticks out 0.01 on either side, and its centre height of 0.028 equals its radius, so
            // it rests on the ground.
            wheel.Cylinder(0.028f, 0.15f, -0.075f, glm::vec4(0.25f, 0.25f, 0.25f, 1.0f), 8);
            for (const float at : {-0.12f, -0.02f, 0.19f}) {
                auto axle = root.CreateChild("Axle");
                axle->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.028f, at));
                axle->GetTransform().SetLocalRotation(glm::angleAxis(1.5707964f, y));
                AddMesh(*axle, Cached(*meshes, "Launcher wheel", wheel), paint);
            }
            // A beacon on the cab, lit while the launcher fires.
            auto& beacon = Bulb(root, "Beacon", glm::vec3(0.0f, 0.14f, 0.21f), 0.016f,
                                glm::vec4(1.0f, 0.25f, 0.1f, 1.0f), *meshes);

            // The rack, hinged at the back of the bed; it lies along +Z and rises nose up.
            auto arm = root.CreateChild("Arm");
            arm->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.08f, -0.1f));
            // The mount turns the barrel's axis (its Y) along the rack and kicks back at each shot.
            auto mount = arm->CreateChild("Mount");
            mount->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.035f, 0.0f));
            // Turns +Y to the rack's +Z and +Z to its -Y, which is why the top of the barrel is -Z
            // in the mount's and the barrel's frames. The offsets below depend on it.
            mount->GetTransform().SetLocalRotation(glm::angleAxis(1.5707964f, x));
            auto barrel = mount->CreateChild("Barrel");
            auto drum = barrel->CreateChild("Drum");
            // Undoes the mount's turn, so shapes drawn along +Z lie along the barrel's axis.
            drum->GetTransform().SetLocalRotation(glm::angleAxis(-1.5707964f, x));
            ProceduralShapes drumShape;
            drumShape.Cylinder(0.026f, 0.19f, 0.0f, FinShade, 8)
                .Cylinder(0.064f, 0.008f, 0.03f, FinShade, 12)
                .Cylinder(0.064f, 0.008f, 0.15f, FinShade, 12);
            AddMesh(*drum, Cached(*meshes, "Launcher drum", drumShape), paint);
            // Six missiles round the drum; the one on top (the barrel's -Z) leaves next, and each step
            // of the barrel brings the next one up.
            ProceduralShapes missile;
            missile.Cylinder(0.014f, 0.13f, 0.0f, BodyShade, 8)
                .Cone(0.014f, 0.035f, 0.13f, glm::vec4(0.9f, 0.3f, 0.2f, 1.0f), 8)
                .Fins(4, 0.014f, 0.012f, 0.03f, 0.0f, FinShade);
            const auto missileMesh = Cached(*meshes, "Launcher missile", missile);
            std::vector<GameObject*> missiles;
            for (int k = 0; k < SEMEY_MISSILES; ++k) {
                auto object = barrel->CreateChild("Missile " + std::to_string(k + 1));
                // The missiles go round in negative steps so that positive turns of the barrel
                // bring them up in order. With six of them the second sits at -60 degrees, near
                // (0.042, 0.02, -0.024), and a barrel turn of +60 puts it at (0, 0.02, -0.048),
                // where the first one was.
                const float turn = -6.2831853f * static_cast<float>(k) / static_cast<float>(SEMEY_MISSILES);
                object->GetTransform().SetLocalPosition(glm::angleAxis(turn, y) *
                                                        glm::vec3(0.0f, 0.02f, -0.048f));
                object->GetTransform().SetLocalRotation(glm::angleAxis(-1.5707964f, x));
                AddMesh(*object, missileMesh, DefaultTint());
                missiles.push_back(object.get());
            }
            // Receives the missiles in the order in which they come to the top.
            barrel->AddComponent<SemeyMissileView>(missiles);
            // Each shot: smoke out of the back of the top tube and a flash at its mouth.
            LauncherRig::Authored rig;
            // The arm is what rises and the mount is what recoils. As the mount is a child of the
            // arm, the kick follows the rack's current angle.
            rig.Arm = &arm->GetTransform();
            rig.Recoil = &mount->GetTransform();
            rig.RaisedDegrees = 40.0f;
            rig.RaiseTime = 2.4f;
            ParticleSettings backBlast =
                Burst(18, 1.4f, 0.18f, 0.06f, Fade({0.85f, 0.85f, 0.82f, 0.75f}, {0.6f, 0.6f, 0.6f, 0.0f}));
            // Both blasts wait for the rig to play them; left at the default they might go off as
            // the launcher appears.
            backBlast.PlayOnEnable = false;
            backBlast.ConeAngle = 35.0f;
            // In the mount's frame the top tube runs along +Y at -Z.
            const glm::quat alongTube = glm::angleAxis(-1.5707964f, x);
            // The product first turns the cone backwards and then along the tube, so it points to
            // -Y, out of the rear. Both blasts hang on the mount and not on the barrel, so they
            // stay at the top tube while the barrel turns.
            rig.MuzzleBlast.push_back(&AddParticles(*mount, "Back blast", backBlast,
                                                    glm::vec3(0.0f, 0.01f, -0.048f), alongTube * Backwards,
                                                    services.Time));
            ParticleSettings flash = Burst(10, 0.25f, 0.3f, 0.05f, FireColors());
            flash.PlayOnEnable = false;
            flash.ConeAngle = 15.0f;
            // A missile starts at 0.02 and its tip is at 0.185, so the flash at 0.19 sits just
            // ahead of the nose.
            rig.MuzzleBlast.push_back(&AddParticles(
                *mount, "Muzzle flash", flash, glm::vec3(0.0f, 0.19f, -0.048f), alongTube, services.Time));
            root.AddComponent<LauncherRig>(std::move(rig)).Init(animator, services.Updates);

            using VisualEffects::AnimatorParameterType;
            SemeyView::Authored barrelTurn;
            // The parameter names come from LauncherRig, and both components are given the same
            // animator, so the barrel and the arm refer to one set of parameters. Renaming one on
            // one side only would part them.
            barrelTurn.TurnOn = {LauncherRig::DEPLOYED, AnimatorParameterType::Bool, 1.0f};
            barrelTurn.TurnOff = {LauncherRig::DEPLOYED, AnimatorParameterType::Bool, 0.0f};
            barrelTurn.Shoot = {LauncherRig::SHOOT, AnimatorParameterType::Trigger, 0.0f};
            barrelTurn.RotationCurve =
                Engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 0.12f}, {0.75f, 0.88f}, {1.0f, 1.0f}});
            // Must equal the spacing of the missiles above, which is why both are derived from
            // SEMEY_MISSILES: six give steps of 60 degrees. The curve eases the step, with 7.2 of
            // those degrees covered in the first quarter of the time.
            barrelTurn.RotationDegrees = 360.0f / static_cast<float>(SEMEY_MISSILES);
            barrelTurn.RotateTime = 0.45f;
            barrelTurn.RotateBarrel = &barrel->GetTransform();
            root.AddComponent<SemeyView>(std::move(barrelTurn)).Init(&animator, services.Updates);

            // Dust as it sets up; the beacon while it fires.
            auto effects = root.CreateChild("Effects");
            std::vector<Effects::EffectsListener*> listeners;
            auto& dust = effects->AddComponent<Effects::SpawnVFX>(
                When(GameActionType::Construct, GameActionState::Started),
                Effects::SpawnVFX::Authored{Launch, nullptr, true, 0.8f, nullptr});
            dust.Init(services.GlobeRadius, services.Effects);
            listeners.push_back(&dust);
            listeners.push_back(&beacon.AddComponent<Effects::ToggleObjectEffect>(
                When(GameActionType::Spawn, GameActionState::Started), true));
            // Firing can end in either state, and both switch the beacon off, so a cancelled salvo
            // does not leave it lit.
            for (const auto state : {GameActionState::Completed, GameActionState::Cancelled}) {
                listeners.push_back(&beacon.AddComponent<Effects::ToggleObjectEffect>(
                    When(GameActionType::Spawn, state), false));
            }
            // Dark until a salvo starts. The trigger that drives its toggles sits on the root, not
            // on the beacon, so hiding the beacon does not hide the trigger.
            beacon.SetActive(false);
            root.AddComponent<Effects::SuperweaponEffectsTrigger>().Init(services.Callbacks, listeners);
            poolItem.Init({});
        });
}

}  // namespace Quorvel::Rockets::View
