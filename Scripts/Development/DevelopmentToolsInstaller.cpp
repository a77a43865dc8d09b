/*
 * Binds the developer tools into the match's container. Most of the work sits in factories that
 * receive the container when they run: the one for the cheats gathers the match's services and
 * wraps them in the functions of CheatsServices, so CheatsHandler deals with neither storages nor
 * sessions. Those functions read the storages anew on each call, and therefore follow the match as
 * it changes. The console and the send-logs button also publish themselves through their Current()
 * references, and MaxResearch walks the research tree for the research cheats.
 */
#include "Development/DevelopmentToolsInstaller.h"

#include "Bots/IBotOverrides.h"
#include "Countries/ICountryController.h"
#include "Development/AutosaveService.h"
#include "Development/BotsMonitor.h"
#include "Development/CheatsHandler.h"
#include "Development/GameConsole.h"
#include "Development/SendLogsUI.h"
#include "Diplomacy/IDiplomacyController.h"
#include "Game/Match/GameSessionExtensions.h"
#include "Game/Match/IGameSession.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameActions/IGameActionCheats.h"
#include "Nations/INation.h"
#include "Research/Data/ResearchTreeNode.h"
#include "Research/ResearchController.h"
#include "Serialization/ModelSerializer.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowerData.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ILogger.h"
#include "mvrp/Storage/IStorage.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Development {

namespace {

using Quor::DI::Container;
using Quor::MVRP::Storage::IEntitiesStorage;
using Quor::MVRP::Storage::ISingletonStorage;

void MaxResearch(Research::ResearchController& research, int superpowerId, bool withSuperweapons) {
    // Finishing a node opens its children; go on until nothing more opens.
    for (int round = 0; round < 256; ++round) {
        // Ids are copied out before anything is finished, so finishing a node cannot disturb the
        // list being walked. For a chain A, B, C the rounds finish A, then B, then C, and a fourth
        // finds nothing and returns. The cap of 256 ends the loop even if a finished node stayed
        // researchable.
        std::vector<std::string> open;
        for (const auto* node : research.ResearchableOf(superpowerId)) {
            // Skipped superweapon nodes stay unfinished, so nodes that open only after one of them
            // are not reached either. Keeping them out of the list also lets the loop end while
            // they are still researchable.
            if (withSuperweapons || !research.IsSuperweaponResearch(node->Id())) {
                open.push_back(node->Id());
            }
        }
        if (open.empty()) {
            return;
        }
        for (auto& name : open) {
            research.FinishResearch(superpowerId, std::move(name));
        }
    }
}

}  // namespace

void DevelopmentToolsInstaller::InstallBindings(Container& container) {
    container.Bind<GameConsole>().AsSingle([](Container&) {
        auto console = std::make_shared<GameConsole>();
        // Current() holds a weak reference: it lets the console be found without keeping it alive,
        // and expires with the console's last owner.
        GameConsole::Current() = console;
        return console;
    });
    container.Bind<SendLogsUI>().AsSingle([](Container& c) {
        auto button = std::make_shared<SendLogsUI>();
        button->Init(c.TryResolve<Utilities::Logging::ILogger>());
        SendLogsUI::Current() = button;
        return button;
    });
    container.Bind<CheatsHandler>()
        .AsSingle([](Container& c) {
            CheatsServices s;
            // Held weakly, so the cheats do not prolong the button's life; once it is gone, the
            // call does nothing.
            s.ShowSendLogsButton = [button = std::weak_ptr(c.Resolve<SendLogsUI>())](bool shown) {
                if (const auto live = button.lock()) {
                    live->SetShown(shown);
                }
            };
            s.BotOverrides = c.TryResolve<Bots::IBotOverrides>();
            s.Diplomacy = c.TryResolve<Diplomacy::IDiplomacyCheats>();
            s.GameActions = c.TryResolve<GameActions::IGameActionCheats>();
            s.Countries = c.TryResolve<Countries::ICountryCheats>();
            auto powers = c.TryResolve<IEntitiesStorage<Superpowers::ISuperpower>>();
            auto sessions = c.TryResolve<ISingletonStorage<Game::Session::IGameSession>>();
            auto wars = c.TryResolve<ISingletonStorage<Game::StateOfWar::IStateOfWar>>();
            std::weak_ptr<Research::ResearchController> research =
                c.TryResolve<Research::ResearchController>();
            s.AllSuperpowers = [powers] {
                std::vector<NamedSuperpower> named;
                for (const auto& power :
                     powers ? powers->Entities() : IEntitiesStorage<Superpowers::ISuperpower>::EntityList{}) {
                    // A superpower without static data has no name to type, so it is left out, and
                    // the kill and treaty commands cannot find it.
                    if (power && power->StaticData()) {
                        named.push_back({power->StaticData()->Name(), power});
                    }
                }
                return named;
            };
            s.PlayersSuperpowers = [sessions] {
                SuperpowerList list;
                // With no session stored the list is empty, so win and starwars touch nobody.
                const auto session = sessions ? sessions->Value() : nullptr;
                if (session) {
                    for (const auto& player : session->Players()) {
                        if (player && player->Superpower()) {
                            list.push_back(player->Superpower());
                        }
                    }
                }
                return list;
            };
            s.LocalSuperpower = [sessions]() -> std::shared_ptr<Superpowers::ISuperpower> {
                const auto session = sessions ? sessions->Value() : nullptr;
                const auto local =
                    session ? Game::Session::GameSessionExtensions::LocalPlayer(*session) : nullptr;
                return local ? local->Superpower() : nullptr;
            };
            s.IsPeacePossible = [wars] {
                const auto war = wars ? wars->Value() : nullptr;
                // No stored war gives false, which makes truewin refuse.
                return war && war->IsPeacePossible();
            };
            s.DisarmEveryone = [powers] {
                for (const auto& power :
                     powers ? powers->Entities() : IEntitiesStorage<Superpowers::ISuperpower>::EntityList{}) {
                    for (const auto& nation : power->Nations()) {
                        const auto& silos = nation ? nation->Silos() : nullptr;
                        // The loop ends because each ForceDestroy is expected to lower Count():
                        // with 3 left it takes three calls. A nation without silos is passed over.
                        while (silos && silos->Count() > 0) {
                            silos->ForceDestroy();
                        }
                    }
                }
            };
            s.MaxResearch = [research](const std::shared_ptr<Superpowers::ISuperpower>& power, bool all) {
                // The controller is locked for the length of the call, so it cannot vanish between
                // rounds; if it is already gone, nothing is researched.
                if (const auto controller = research.lock(); controller && power) {
                    MaxResearch(*controller, power->Id(), all);
                }
            };
            return std::make_shared<CheatsHandler>(c.Resolve<GameConsole>(), std::move(s));
        })
        .NonLazy();
    // On an object of its own in the match's scene; a match shown in no scene has none.
    const auto object = sceneObject_.lock();
    if (auto* scene = object ? object->GetScene() : nullptr) {
        // The cast back to BotsMonitor is valid because the component was added as one on this
        // very line; the pointer shares ownership with the scene's object.
        auto monitor = std::static_pointer_cast<BotsMonitor>(
            scene->CreateObject("BotsMonitor")->AddComponent<BotsMonitor>().shared_from_this());
        container.Bind<BotsMonitor>()
            .AsSingle([monitor](Container& c) {
                // The component exists from installation on, but Init waits for the factory, so
                // services bound after this point can still be found.
                monitor->Init(c.TryResolve<Bots::DefaultBot::Factory>(),
                              c.TryResolve<IEntitiesStorage<Superpowers::ISuperpower>>(),
                              c.TryResolve<Globe::IGlobeInfo>());
                return monitor;
            })
            .NonLazy();
    }
    container.Bind<AutosaveService>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // The autosave callback does not keep the serializer alive; once that is gone, it
            // returns an empty string instead of a dump.
            std::weak_ptr<Serialization::ModelSerializer> serializer =
                c.Resolve<Serialization::ModelSerializer>();
            return std::make_shared<AutosaveService>(
                c.Resolve<Quor::QuorTime::Update::UpdateManager>(), [serializer] {
                    const auto shared = serializer.lock();
                    return shared ? shared->GetGameStateAsBase64(false) : std::string();
                });
        })
        .NonLazy();
}

}  // namespace Quorvel::Development
