/*
 * Wires the treaty lines and the world diplomacy's presenter into the container. The line renderer
 * gets a template that makes line objects on demand under a common holder; the presenter gets that
 * renderer together with the models, widgets and commands it links. Scene objects and the game
 * window are captured weakly, so these bindings do not prolong their lives.
 */
#include "Diplomacy/View/DiplomacyViewInstaller.h"

#include "Diplomacy/DiplomacyCommands.h"
#include "Diplomacy/View/DiplomacyLineRenderer.h"
#include "Diplomacy/View/WorldDiplomacyReactivePresenter.h"
#include "Globe/IGlobeInfo.h"
#include "GlobeInput/CancelInputCommand.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "di/Container.h"
#include "di/IFactory.h"
#include "engine/Render/Material.h"

namespace Quorvel::Diplomacy {

using Quor::DI::Container;

namespace {

// The authored look of a treaty line: its width as a share of the globe's radius, and the
// template's colour keys (the pact's colour replaces their hue). The globe lines give its arc.
constexpr float TREATY_LINE_WIDTH = 0.008f;

// White at every key, with alpha 1 at both ends and 0.85 halfway, so a line is slightly fainter in
// its middle.
Engine::Gradient TreatyLineGradient() {
    Engine::Gradient gradient;
    gradient.Keys = {
        {0.0f, glm::vec4(1.0f)}, {0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)}, {1.0f, glm::vec4(1.0f)}};
    return gradient;
}

}  // namespace

void DiplomacyViewInstaller::InstallBindings(Container& container) {
    container.Bind<DiplomacyLineRenderer>().AsSingle([parent = linesParent_](Container& c) {
        const auto globe = c.TryResolve<Globe::IGlobeInfo>();
        // Scales with the globe: a radius of 5 gives a width of 0.04. Without a globe the radius
        // counts as 1, giving 0.008.
        const float width = TREATY_LINE_WIDTH * (globe ? globe->Radius() : 1.0f);
        auto material = std::make_shared<Engine::Material>("TreatyLine", "Line");
        material->SetRenderQueue(Engine::Material::TransparentQueue);
        DiplomacyLineRenderer::LineTemplate make;
        // The parent is locked when the renderer is built, not at installation. If it is gone by
        // then, `make` stays an empty function, which must be tested before it is called.
        if (auto under = parent.lock()) {
            std::weak_ptr<Engine::GameObject> lines = under->CreateChild("TreatyLines");
            make = [lines, material, width]() -> std::shared_ptr<Engine::GameObject> {
                auto holder = lines.lock();
                // The holder can be destroyed while the renderer still lives; the template then
                // returns null instead of a line.
                if (!holder) {
                    return nullptr;
                }
                auto object = holder->CreateChild("TreatyLine");
                auto& line = object->AddComponent<Engine::LineRenderer>();
                line.SetUseWorldSpace(true);
                line.SetWidth(width);
                // All lines share this one material, so a change to it shows on each of them; the
                // colour is set per line through the gradient.
                line.SetSharedMaterial(material);
                line.SetColorGradient(TreatyLineGradient());
                object->SetActive(false);
                return object;
            };
        }
        return std::make_shared<DiplomacyLineRenderer>(
            std::move(make), c.Resolve<IGlobeLineRenderer>(),
            c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>());
    });
    container.Bind<WorldDiplomacyReactivePresenter>()
        .As<Game::IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            WorldDiplomacyReactivePresenter::Services s;
            s.Diplomacy = c.Resolve<Quor::MVRP::Storage::ISingletonStorage<IWorldDiplomacy>>();
            s.Powers = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
            s.Matches = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>();
            s.Announcer = c.TryResolve<UiSystem::IAnnouncer<DiplomacyAnnouncementData>>();
            s.Window = c.TryResolve<UiImplementation::DiplomacyWindow>();
            if (auto game = c.TryResolve<UiImplementation::GameWindow>()) {
                std::weak_ptr<UiImplementation::GameWindow> weak = game;
                // Asks the window for its widget on each call, and gives null once the window is
                // gone. The pointer carries no ownership, so it should not be kept between calls.
                s.Summary = [weak]() -> UiImplementation::DiplomacySummaryWidget* {
                    auto live = weak.lock();
                    return live ? live->SummaryWidget() : nullptr;
                };
            }
            s.Trigger = c.TryResolve<Diplomacy::IDiplomacyTrigger>();
            // Building the presenter also builds the line renderer, so the lines' parent must
            // already exist at that point.
            s.Lines = c.Resolve<DiplomacyLineRenderer>();
            s.Colors = c.TryResolve<UiImplementation::TreatyColorProvider>();
            s.Hotkeys = c.TryResolve<Hotkeys::IHotkeyMonitor>();
            s.Cancel = c.TryResolve<GlobeInput::CancelInputCommand>();
            s.AbortTalks = c.TryResolve<AbortTalksCommand>();
            // Each call makes a new command. Without a factory the function stays empty.
            if (auto commands = c.TryResolve<Quor::DI::IFactory<DiplomacyCommand>>()) {
                s.MakeDiplomacyCommand = [commands]() -> WorldDiplomacyReactivePresenter::Command {
                    return commands->Create();
                };
            }
            return std::make_shared<WorldDiplomacyReactivePresenter>(std::move(s));
        })
        .NonLazy();
}

}  // namespace Quorvel::Diplomacy
