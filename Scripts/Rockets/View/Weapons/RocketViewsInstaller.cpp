/*
 * Wires up the services that show weapons, effects, aiming lines and range circles in a match.
 * InstallBindings only registers factories; each runs later against the container and hangs its
 * objects under a named child of the scene root, which is held weakly so that no binding keeps the
 * scene alive. The weapon view repository is shared: the loader fills it when services are
 * initialized, and the rocket view repository draws from it. AimMarkers stands apart from the
 * bindings and returns makers that the caller runs with a container.
 */
#include "Rockets/View/Weapons/RocketViewsInstaller.h"

#include "GameActions/IActionCallbacksInput.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/View/AttackMarkers.h"
#include "Rockets/View/Weapons/AttackIndicators.h"
#include "Rockets/View/Weapons/RangeDrawers.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/RocketsViewRepository.h"
#include "Rockets/View/Weapons/TrajectoryRenderers.h"
#include "Superweapons/SuperweaponRangeDrawer.h"
#include "VisualEffects/VFX/VFXController.h"
#include "di/Container.h"
#include "di/IInitializable.h"
#include "engine/Render/ParticleSimulator.h"
#include "time/TimeControl/ITimeManager.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Rockets::View {

using Quor::DI::Container;
using Quor::QuorTime::TimeControl::ITimeManager;
using Quor::QuorTime::Update::ILoopManager;

namespace {

// Makes the pools once the match's services start, so every table and service they need exists.
class WeaponViewsLoader final : public Quor::DI::IInitializable {
public:
    // Keeps a share of the repository, so it is still there when Initialize is called after
    // construction.
    explicit WeaponViewsLoader(std::shared_ptr<WeaponViewRepository> views) : views_(std::move(views)) {}
    void Initialize() override { views_->Load(); }

private:
    std::shared_ptr<WeaponViewRepository> views_;
};

// Gives null once the root object is gone, so the result has to be checked or passed to something
// that accepts null.
std::shared_ptr<Engine::GameObject> Child(const std::weak_ptr<Engine::GameObject>& root, const char* name) {
    auto parent = root.lock();
    return parent ? parent->CreateChild(name) : nullptr;
}

RocketContent::Services ContentServices(Container& c, int tapLayer) {
    RocketContent::Services s;
    s.Updates = c.Resolve<ILoopManager>();
    s.Frames = c.Resolve<Engine::FrameLoop>();
    s.Time = c.Resolve<ITimeManager>();
    // The callbacks input is optional here and may stay null, while the services fetched with
    // Resolve are required.
    s.Callbacks = c.TryResolve<GameActions::IActionCallbacksInput>();
    s.Replacer = c.Resolve<VisualEffects::IMaterialReplacer>();
    s.Effects = c.Resolve<VisualEffects::IVFXFactory>();
    const auto globe = c.TryResolve<Globe::IGlobeInfo>();
    // Without a globe binding the radius falls back to 5, the same fallback that Circles uses, so
    // weapons and range circles agree on the size of the surface. Change both together.
    s.GlobeRadius = globe ? globe->Radius() : 5.0f;
    s.TapLayer = tapLayer;
    return s;
}

// A circle drawer over a pool of lines of its own under `root`.
std::shared_ptr<CircleRangeDrawer> Circles(Container& c, const std::weak_ptr<Engine::GameObject>& root,
                                           const char* name, glm::vec4 color) {
    const auto globe = c.TryResolve<Globe::IGlobeInfo>();
    // The pool calls this maker for a new line, giving it the object to build under. The colour is
    // captured by value because the maker outlives this call.
    auto lines = std::make_shared<CircleRangeDrawer::LinePool>(
        Child(root, name),
        [color](Engine::GameObject& under) -> Engine::LineRenderer& {
            return RocketContent::RangeLine(*under.CreateChild("Range"), color);
        },
        3);
    return std::make_shared<CircleRangeDrawer>(globe ? globe->Radius() : 5.0f, std::move(lines));
}

}  // namespace

void RocketViewsInstaller::InstallBindings(Container& container) {
    // The factories below run after this method has returned, so they capture copies of the root
    // and the tap layer instead of the installer itself, which need not live that long.
    auto root = root_;
    container.Bind<Engine::ParticleSimulator>()
        .AsSingle([](Container& c) {
            // The simulator keeps its time scale callback for as long as it lives. A weak pointer
            // there avoids prolonging the life of the time manager, and once that is gone
            // particles run at normal speed, scale 1.
            std::weak_ptr<ITimeManager> time = c.Resolve<ITimeManager>();
            return std::make_shared<Engine::ParticleSimulator>(*c.Resolve<Engine::FrameLoop>(), [time] {
                auto t = time.lock();
                return t ? t->TimeScale() : 1.0f;
            });
        })
        .NonLazy();
    // One replacer object serves both interfaces: content asks for it as IMaterialReplacer, and as
    // an IDisposable it can be disposed with the other services.
    container.Bind<VisualEffects::MaterialReplacer>()
        .As<VisualEffects::IMaterialReplacer>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container&) { return std::make_shared<VisualEffects::MaterialReplacer>("UnitFade"); });
    container.Bind<VisualEffects::VFXRepository>().AsSingle([root](Container& c) {
        return std::make_shared<VisualEffects::VFXRepository>(
            RocketContent::Effects(c.Resolve<ITimeManager>()), Child(root, "Effects"),
            c.Resolve<ILoopManager>());
    });
    container.Bind<VisualEffects::VFXController>()
        .As<VisualEffects::IVFXFactory>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([root](Container& c) {
            // The controller receives the root itself, whereas the repository it draws from keeps
            // its objects under the "Effects" child.
            return std::make_shared<VisualEffects::VFXController>(c.Resolve<VisualEffects::VFXRepository>(),
                                                                  c.Resolve<ILoopManager>(), root);
        })
        .NonLazy();

    container.Bind<WeaponViewRepository>()
        .AsSingle([root, tapLayer = tapLayer_](Container& c) {
            // Building the repository needs the offenders' data, but a match without a defenders
            // repository is accepted: WeaponVisuals then gets a null pointer. The pools are not
            // loaded here; that is left to WeaponViewsLoader.
            return std::make_shared<WeaponViewRepository>(
                RocketContent::WeaponVisuals(*c.Resolve<IOffendersRepository>(),
                                             c.TryResolve<IDefendersRepository>().get(),
                                             ContentServices(c, tapLayer)),
                Child(root, "Weapons"));
        })
        .NonLazy();
    container.Bind<WeaponViewsLoader>()
        .As<Quor::DI::IInitializable>()
        .AsSingle([](Container& c) {
            return std::make_shared<WeaponViewsLoader>(c.Resolve<WeaponViewRepository>());
        })
        .NonLazy();
    container.Bind<RocketsViewRepository>()
        .AsSingle([](Container& c) {
            // Takes the same single repository that the loader fills, so views come from the
            // loaded pools.
            return std::make_shared<RocketsViewRepository>(c.Resolve<WeaponViewRepository>());
        })
        .NonLazy();

    // The aiming states' path previews, 5 lines made up front.
    container.Bind<Trajectories::TrajectoryRendererCollection>()
        .As<Trajectories::ITrajectoryRenderer>()
        .AsSingle([root](Container&) {
            auto lines = std::make_shared<Trajectories::TrajectoryRendererCollection::TrajectoryPool>(
                Child(root, "Path previews"),
                [](Engine::GameObject& under) -> Trajectories::LineTrajectoryRenderer& {
                    // The line and its drawer must sit on the same object, because
                    // LineTrajectoryRenderer finds its line by a component lookup there. With 48
                    // segments each preview has 49 points.
                    auto object = under.CreateChild("Path preview");
                    RocketContent::RangeLine(*object, glm::vec4(1.0f, 1.0f, 1.0f, 0.6f)).SetWidth(0.025f);
                    return object->AddComponent<Trajectories::LineTrajectoryRenderer>(48);
                },
                5);
            return std::make_shared<Trajectories::TrajectoryRendererCollection>(std::move(lines));
        });
    // The rocket ranges and the superweapons' effect range: each drawer with circles of its own (3
    // lines made up front), so clearing one leaves the other's.
    container.Bind<RocketRangeDrawer>().As<IRocketRangeDrawer>().AsSingle([root](Container& c) {
        return std::make_shared<RocketRangeDrawer>(
            Circles(c, root, "Rocket ranges", {1.0f, 0.85f, 0.3f, 0.8f}), c.Resolve<IOffendersRepository>());
    });
    // A range drawer bound earlier by another installer wins, so that installer has to run before
    // this one to take effect.
    if (!container.HasBinding<Superweapons::ISuperweaponRangeDrawer>()) {
        container.Bind<Superweapons::SuperweaponRangeDrawer>()
            .As<Superweapons::ISuperweaponRangeDrawer>()
            .AsSingle([root](Container& c) {
                return std::make_shared<Superweapons::SuperweaponRangeDrawer>(
                    Circles(c, root, "Superweapon ranges", {1.0f, 0.3f, 0.3f, 0.8f}));
            });
    }
}

RocketViewsInstaller::AimMarkerMakers RocketViewsInstaller::AimMarkers(
    std::weak_ptr<Engine::GameObject> root) {
    // One parent for the three markers, made with the first of them.
    auto parent = std::make_shared<std::shared_ptr<Engine::GameObject>>();
    // Every maker copies the pointer to one shared slot, so whichever runs first fills it for the
    // others. The name is kept as a raw pointer and must outlive the maker, which the string
    // literals passed below do.
    const auto maker = [root, parent](const char* name, glm::vec4 color) -> AimMarkerMakers::Maker {
        return [root, parent, name, color](Container& c) -> std::shared_ptr<IAttackIndicator> {
            if (!*parent) {
                *parent = Child(root, "Aim markers");
            }
            // The root was gone, so there is no marker to give. The slot stays empty and a later
            // call tries again.
            if (!*parent) {
                return nullptr;
            }
            auto& object = RocketContent::AttackMarker(**parent, name, color, c.Resolve<ILoopManager>());
            // The caller gets shared ownership of the component itself, taken from its own control
            // block; wrapping the raw pointer in a new shared_ptr would delete it twice.
            return std::static_pointer_cast<AttackIndicator>(
                object.GetComponent<AttackIndicator>()->shared_from_this());
        };
    };
    return {maker("Attack", glm::vec4(1.0f, 0.25f, 0.15f, 0.95f)),
            maker("Dravel", glm::vec4(1.0f, 0.6f, 0.1f, 0.95f)),
            maker("Out of range", glm::vec4(0.6f, 0.6f, 0.6f, 0.9f))};
}

}  // namespace Quorvel::Rockets::View
