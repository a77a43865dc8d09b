/*
 * Wires the globe's painted effects into the container and reads their settings from an authored
 * file. The painters for fog, surface and charred earth are bound with their textures and
 * materials, followed by the services that drive them: impacts, the fog presenter and the target
 * counts. All of the painters draw through one blitter contract, and the line renderer is bound
 * last with settings of its own. The factories resolve what they need when they run, so they also
 * rely on contracts bound elsewhere, such as the session storage and the globe info.
 */
#include "VisualEffects/GlobeEffects/GlobeEffectsInstaller.h"

#include <limits>

#include "Countries/Visuals/ICountriesViewRepository.h"
#include "QuorCamera/AuthoredValues.h"
#include "VisualEffects/GlobeEffects/BrushArt.h"
#include "VisualEffects/GlobeEffects/BrushProvider.h"
#include "VisualEffects/GlobeEffects/DravelViewService.h"
#include "VisualEffects/GlobeEffects/FogOfWarPresenter.h"
#include "VisualEffects/GlobeEffects/GlobeStamp.h"
#include "VisualEffects/GlobeEffects/ImpactPainter.h"
#include "di/Container.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

using Quor::DI::Container;

// The painters' draws (random brushes of a group, reveal textures) come from a source of their
// own, so painting never moves the match's draws.
constexpr std::uint32_t PAINTER_SEED = 0x51A7u;

// Makes a new material on each call, so painters share the stamp shader but not the values set on
// their materials.
std::shared_ptr<Engine::Material> PainterMaterial(const char* name) {
    return std::make_shared<Engine::Material>(name, GlobeStamp::ShaderName);
}

}  // namespace

// Starts from the struct's defaults and passes each one as the fallback for its own key, so the
// defaults live in one place.
GlobeEffectsSettings GlobeEffectsSettings::Read(const std::filesystem::path& file) {
    const auto values = QuorCamera::AuthoredValues::Read(file);
    GlobeEffectsSettings s;
    const QuorCamera::NumberRange texture{16.0f, 4096.0f};
    // Sizes are read as floats and cut to int. Whole numbers up to 4096 are exact in a float, so
    // none changes on the way.
    auto integer = [&](const char* key, int fallback) {
        return static_cast<int>(values.Number(key, static_cast<float>(fallback), texture));
    };
    s.SurfaceWidth = integer("surfaceWidth", s.SurfaceWidth);
    s.SurfaceHeight = integer("surfaceHeight", s.SurfaceHeight);
    s.CharredWidth = integer("charredWidth", s.CharredWidth);
    s.CharredHeight = integer("charredHeight", s.CharredHeight);
    s.CharredBrushStrength = values.Number("charredBrushStrength", s.CharredBrushStrength, {0.0f, 1.0f});
    s.FogWidth = integer("fogWidth", s.FogWidth);
    s.FogHeight = integer("fogHeight", s.FogHeight);
    s.FogAddSize = values.Number("fogAddSize", s.FogAddSize, {0.0f, 3.2f});
    s.FogFadeSpeed = values.Number("fogFadeSpeed", s.FogFadeSpeed, {0.0f, 100.0f, true});
    // The renderer guards the resolution itself.
    s.Lines.Resolution = static_cast<int>(
        values.Number("lineResolution", static_cast<float>(s.Lines.Resolution), {-1000.0f, 1000.0f}));
    s.Lines.SurfaceOffset = values.Number("lineSurfaceOffset", s.Lines.SurfaceOffset, {0.0f, 10.0f});
    return s;
}

void GlobeEffectsInstaller::InstallBindings(Container& container) {
    // A blitter bound earlier is kept as it is, and the stamp is registered only on the one made
    // here. Whoever binds another must therefore see that it can draw the stamp shader.
    if (!container.HasBinding<Engine::IBlitter>()) {
        container.Bind<Engine::CpuBlitter>().As<Engine::IBlitter>().AsSingle([](Container&) {
            auto blitter = std::make_shared<Engine::CpuBlitter>();
            GlobeStamp::Register(*blitter);
            return blitter;
        });
    }
    // One source is shared by the charred earth painter and the brush provider, so a draw by
    // either moves the sequence the other sees.
    const auto random = std::make_shared<Engine::RandomSource>(PAINTER_SEED);
    // The factories capture this copy rather than the installer, so they do not depend on its
    // lifetime.
    const auto s = settings_;
    container.Bind<FogOfWarPainter>()
        .AsSingle([s](Container& c) {
            FogOfWarPainter::Settings fog;
            fog.TextureWidth = s.FogWidth;
            fog.TextureHeight = s.FogHeight;
            fog.FogDrawerMaterial = PainterMaterial("FogOfWarDrawer");
            // The edge ripples between 0.88 and 1 of the radius, and the fade starts at 0.55 of
            // it, so between 0.484 and 0.55.
            fog.RevealBrush = BrushArt::SoftDisc(64, 0.55f, 0.12f, 7);
            fog.AddSize = s.FogAddSize;
            fog.FadeSpeed = s.FogFadeSpeed;
            return std::make_shared<FogOfWarPainter>(std::move(fog), c.Resolve<Engine::IBlitter>(),
                                                     c.Resolve<Quor::QuorTime::Update::UpdateManager>());
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.Bind<GlobePainter>()
        .AsSingle([s](Container& c) {
            GlobePainter::Settings surface;
            surface.TextureWidth = s.SurfaceWidth;
            surface.TextureHeight = s.SurfaceHeight;
            surface.PainterMaterial = PainterMaterial("SurfacePainter");
            return std::make_shared<GlobePainter>(std::move(surface), c.Resolve<Engine::IBlitter>());
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.Bind<CharredEarthPainter>()
        .AsSingle([s, random](Container& c) {
            CharredEarthPainter::Settings charred;
            charred.TextureWidth = s.CharredWidth;
            charred.TextureHeight = s.CharredHeight;
            charred.PainterMaterial = PainterMaterial("CharredEarthPainter");
            charred.BrushStrength = s.CharredBrushStrength;
            // Two blots with their own seeds, much more ragged than the fog's disc: the first has
            // its edge between 0.7 and 1 of the radius, the second between 0.6 and 1.
            charred.RevealTextures = {BrushArt::SoftDisc(64, 0.35f, 0.3f, 3),
                                      BrushArt::SoftDisc(64, 0.5f, 0.4f, 5)};
            return std::make_shared<CharredEarthPainter>(std::move(charred), c.Resolve<Engine::IBlitter>(),
                                                         random);
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // The shipped set is only needed while the provider is being built, since the provider copies
    // the brushes out of it.
    container.Bind<BrushProvider>()
        .As<IBrushProvider>()
        .AsSingle(
            [random](Container&) { return std::make_shared<BrushProvider>(BrushArt::ShippedSet(), random); })
        .NonLazy();
    container.Bind<ImpactPainter>()
        .As<IImpactPainter>()
        .As<Game::IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // Takes the surface and charred earth painters by their concrete types, so those two
            // bindings must stay available under them.
            return std::make_shared<ImpactPainter>(
                c.Resolve<GlobePainter>(), c.Resolve<CharredEarthPainter>(), c.Resolve<IBrushProvider>(),
                c.Resolve<ImpactPainter::HitHistoryStorage>());
        })
        .NonLazy();
    container.Bind<FogOfWarPresenter>()
        .As<Game::IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            FogOfWarPresenter::Services with;
            with.Superpowers = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
            with.Session = c.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
            with.Fog = c.Resolve<FogOfWarPainter>();
            // The tile views are optional here: without them the presenter still reveals each
            // nation, but with size 0.
            with.Views = c.TryResolve<Globe::ICountriesViewRepository>();
            return std::make_shared<FogOfWarPresenter>(std::move(with));
        })
        .NonLazy();
    container.Bind<DravelViewService>()
        .As<Globe::IDravelViewService>()
        .AsSingle([](Container& c) {
            DravelViewService::Services with;
            with.GlobeInfo = c.Resolve<Globe::IGlobeInfo>();
            // Also optional: without views the service has no tile to write a count to.
            with.Views = c.TryResolve<Globe::ICountriesViewRepository>();
            with.Rockets = c.Resolve<Rockets::Offenders::IOffensiveRocketsController>();
            with.Silos = c.Resolve<Superpowers::SuperpowerSiloWatcher>();
            return std::make_shared<DravelViewService>(std::move(with));
        })
        .NonLazy();
    // Captures just the line settings, the only part of the settings this factory uses.
    container.Bind<GlobeLineRenderer>().As<IGlobeLineRenderer>().AsSingle([lines = s.Lines](Container& c) {
        return std::make_shared<GlobeLineRenderer>(c.Resolve<Globe::IGlobeInfo>(), lines);
    });
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
