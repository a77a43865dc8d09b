#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Application/ApplicationRun.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/Session/ISession.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Nations/INation.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "XPointer.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "mvrp/Storage/IStorage.h"

// The match in the window under a virtual X server with software OpenGL: an attack launched
// through the running match's attack command shows its rocket flying, then its explosion where
// it lands.
namespace {

using namespace Quorvel;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

struct Pixel {
    int r, g, b;
};

// The X screen as xwd sees it (through netpbm), kept as a PNG under `keepAs`.
struct Screenshot {
    int width = 0, height = 0;
    std::string bytes;

    static Screenshot Take(const std::string& keepAs) {
        const std::string ppm = keepAs + ".ppm";
        Screenshot shot;
        if (std::system(("xwd -root -silent | xwdtopnm > " + ppm + " 2>/dev/null").c_str()) != 0) {
            return shot;
        }
        std::system(("pnmtopng " + ppm + " > " + keepAs + " 2>/dev/null").c_str());
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> shot.width >> shot.height >> maximum;
        in.get();
        shot.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (magic != "P6" || maximum != 255 ||
            shot.bytes.size() < std::size_t(shot.width * shot.height * 3)) {
            shot.width = shot.height = 0;
        }
        return shot;
    }
    Pixel At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3u;
        return Pixel{static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]),
                     static_cast<unsigned char>(bytes[i + 2])};
    }
};

// How much a square of `half` pixels round (x, y) from the top-left differs between two shots:
// the largest difference of one pixel, summed over its channels.
int Change(const Screenshot& a, const Screenshot& b, int x, int y, int half) {
    int most = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const Pixel p = a.At(x + dx, y + dy);
            const Pixel q = b.At(x + dx, y + dy);
            most = std::max(most, std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
        }
    }
    return most;
}

class RocketsInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Desktop::WindowSettings settings;
        settings.ShaderFolder = Testing::AssetsFolder() / "Shaders";
        std::string error;
        window = Engine::Desktop::DesktopPlatform::Open(settings, error);
        ASSERT_TRUE(window) << error;
        const auto matchWindow = Game::MatchWindow{[ui = window.get()] { return ui->UiWantsPointer(); }};
        run = std::make_unique<Application::ApplicationRun>(
            data.Path(), Testing::AssetsFolder(), 1.0f / 60.0f,
            [matchWindow](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path path) {
                return Game::GameSceneScope::Builder(std::move(scenes), std::move(path), matchWindow);
            },
            Game::WindowControllers::MenuSceneScope::Builder);
    }
    void TearDown() override {
        if (run) {
            run->Shutdown();
        }
    }

    void Frame() {
        window->PumpEvents(run->GetInput(), run->GetApplication());
        run->Step();
        window->Present(static_cast<float>(run->Time()));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    std::shared_ptr<Quor::DI::Container> Match() {
        auto scene = run->Scenes().GetSceneByName(std::string(SceneSystem::Scenes::GAME));
        auto* object = scene ? scene->Find(std::string(SceneSystem::Scenes::GAME)) : nullptr;
        auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
        return scope ? scope->Container() : nullptr;
    }

    // Top-left pixels of a world point on the main camera.
    std::pair<int, int> OnScreen(const glm::vec3& world, const Screenshot& shot) {
        const auto p = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y)};
    }

    // Opens the menu, closes the intro as a player does, starts a match and waits for the
    // player's capital.
    std::shared_ptr<Nations::INation> StartMatch(std::shared_ptr<Quor::DI::Container>& match) {
        for (int i = 0; i < 600 && run->GetState() != Application::ApplicationRun::State::MenuOpen; ++i) {
            Frame();
        }
        if (run->GetState() != Application::ApplicationRun::State::MenuOpen) {
            return nullptr;
        }
        // The intro's Continue button, as a player closes it.
        Testing::XPointer pointer;
        if (!pointer.Ready()) {
            return nullptr;
        }
        pointer.Click(640, 643, [this] { Frames(20); });
        const Game::WindowControllers::HeadlessMatch newMatch{
            Game::WindowControllers::HeadlessMatch::Kind::New, 5u, std::string("3"), 1};
        if (newMatch.Start(run->Scenes())) {
            return nullptr;
        }

        // The match is set up one step a frame, then the round-start countdown holds a ceasefire.
        std::shared_ptr<Nations::INation> capital;
        for (int i = 0; i < 900 && !capital; ++i) {
            Frame();
            match = Match();
            if (!match) {
                continue;
            }
            const auto session =
                match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()->Value();
            const int player = session && session->GameSessionDescription()
                                   ? session->GameSessionDescription()->SelectedSuperpower()
                                   : -1;
            for (const auto& nation : match->Resolve<Storage<Nations::INation>>()->Entities()) {
                if (nation->Owner() == player && nation->IsCapital()) {
                    capital = nation;
                }
            }
        }
        return capital;
    }

    // The superpower whose capital `capital` is.
    std::shared_ptr<Superpowers::ISuperpower> PlayerOf(const std::shared_ptr<Quor::DI::Container>& match,
                                                       const std::shared_ptr<Nations::INation>& capital) {
        for (const auto& power : match->Resolve<Storage<Superpowers::ISuperpower>>()->Entities()) {
            if (power->Capital() == capital) {
                return power;
            }
        }
        return nullptr;
    }

    // Starts a match and fires `weapon` from the player's capital at the player's own other nation
    // (on the side of the globe the camera shows); the shot before it is kept as `beforeShot`.
    struct Fired {
        std::shared_ptr<Quor::DI::Container> match;
        std::shared_ptr<Superpowers::ISuperpower> player;
        std::shared_ptr<Nations::INation> target;
        Screenshot before;
    };
    std::optional<Fired> FireAtOwnNeighbour(Rockets::WeaponType weapon, const std::string& beforeShot) {
        Fired fired;
        const auto capital = StartMatch(fired.match);
        fired.player = capital ? PlayerOf(fired.match, capital) : nullptr;
        if (!fired.player) {
            return std::nullopt;
        }
        fired.target = capital;
        for (const auto& nation : fired.player->Nations()) {
            if (nation != capital) {
                fired.target = nation;
            }
        }
        Frames(5);
        fired.before = Screenshot::Take(beforeShot);
        const auto controller =
            fired.match->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(weapon);
        const auto used = controller->Use(fired.player, fired.target->Country()->Position(), nullptr);
        if (!used) {
            return std::nullopt;
        }
        controller->NotifyUsed(used);
        return fired;
    }

    Testing::TemporaryFolder data;
    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    std::unique_ptr<Application::ApplicationRun> run;
};

TEST_F(RocketsInTheWindow, ALaunchShowsTheRocketInFlightAndItsExplosionWhereItLands) {
    std::shared_ptr<Quor::DI::Container> match;
    const auto capital = StartMatch(match);
    ASSERT_TRUE(capital) << "the match never showed the player's capital";
    const auto offenders = match->Resolve<Storage<Rockets::Offenders::IOffender>>();

    // An IRBM's distance along the capital's parallel (beyond the Cruise's reach, within the IRBM's).
    const glm::vec3 from = capital->Country()->Position();
    const glm::vec3 target = glm::angleAxis(-0.6f, glm::vec3(0.0f, 1.0f, 0.0f)) * from;
    Frames(5);
    const Screenshot before = Screenshot::Take("rockets_before.png");
    ASSERT_GT(before.width, 0) << "no screen capture (xwd, netpbm)";
    for (int i = 0; i < 900 && offenders->Entities().empty(); ++i) {
        if (capital->AttackCommand() && capital->AttackCommand()->CanExecute(target)) {
            capital->AttackCommand()->Execute(target);
        }
        Frame();
    }
    ASSERT_EQ(offenders->Entities().size(), 1u) << "the attack command never launched";
    const auto rocket = offenders->Entities().front();
    const auto flight = rocket->Action();
    ASSERT_TRUE(flight);

    // Mid-flight: the rocket, its smoke and its trail stand out where its path is now.
    while (flight->Progress() < 0.5f) {
        Frame();
    }
    Frames(2);
    const Screenshot flying = Screenshot::Take("rockets_in_flight.png");
    ASSERT_GT(flying.width, 0);
    const auto [rx, ry] = OnScreen(rocket->Trajectory().Sample(flight->Progress()), flying);
    EXPECT_GT(Change(before, flying, rx, ry, 6), 90)
        << "nothing is drawn where the rocket flies, at " << rx << ", " << ry;
    const auto [sx, sy] = OnScreen(rocket->Trajectory().Sample(flight->Progress() * 0.6f), flying);
    EXPECT_GT(Change(before, flying, sx, sy, 4), 40) << "no trail behind it, at " << sx << ", " << sy;

    // The impact: a blast on the globe at the target.
    const glm::vec3 landing = rocket->Destination();
    while (!offenders->Entities().empty()) {
        Frame();
    }
    Frames(8);
    const Screenshot blast = Screenshot::Take("rockets_explosion.png");
    const auto [tx, ty] = OnScreen(landing, blast);
    EXPECT_GT(Change(before, blast, tx, ty, 6), 120)
        << "no explosion where the rocket landed, at " << tx << ", " << ty;
}

// Every kind of rocket of the player's nations in the air at once: the picture of the game's
// rockets in flight (kept as rockets_salvo.png).
TEST_F(RocketsInTheWindow, ASalvoOfEveryRocketKindFliesWithItsTrails) {
    std::shared_ptr<Quor::DI::Container> match;
    const auto capital = StartMatch(match);
    ASSERT_TRUE(capital);
    const auto offenders = match->Resolve<Storage<Rockets::Offenders::IOffender>>();
    const auto launcher = match->Resolve<Rockets::Offenders::IOffensiveRocketsController>();
    const auto tables = match->Resolve<Rockets::IOffendersRepository>();
    const auto player = PlayerOf(match, capital);
    ASSERT_TRUE(player);
    Frames(5);
    const Screenshot before = Screenshot::Take("rockets_salvo_before.png");
    const glm::vec3 from = capital->Country()->Position();
    const std::pair<Rockets::WeaponType, float> salvo[] = {{Rockets::WeaponType::ICBM, -1.3f},
                                                           {Rockets::WeaponType::ICBM, 1.0f},
                                                           {Rockets::WeaponType::IRBM, -0.8f},
                                                           {Rockets::WeaponType::IRBM, 0.6f},
                                                           {Rockets::WeaponType::Cruise, -0.4f}};
    for (const auto& [type, turn] : salvo) {
        const glm::vec3 to = glm::angleAxis(turn, glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f))) * from;
        launcher->Launch(player, capital, to, tables->GetOffenderData(type));
        Frames(25);
    }
    ASSERT_EQ(offenders->Entities().size(), 5u);
    Frames(420);  // the Cruise is near its target, the ICBMs a third of their way
    ASSERT_EQ(offenders->Entities().size(), 5u);
    const Screenshot shot = Screenshot::Take("rockets_salvo.png");
    ASSERT_GT(shot.width, 0);
    int drawn = 0;
    for (const auto& rocket : offenders->Entities()) {
        const auto [x, y] = OnScreen(rocket->Trajectory().Sample(rocket->Action()->Progress()), shot);
        drawn += Change(before, shot, x, y, 6) > 90 ? 1 : 0;
    }
    EXPECT_EQ(drawn, 5) << "every rocket of the salvo is drawn where it flies";
}

// A superweapon in action: the Damascus burner fired at the player's own neighbouring nation, its
// children falling around it and setting the nations there that hold rockets on fire (kept as
// superweapon_damascus.png).
TEST_F(RocketsInTheWindow, TheDamascusBurnerSetsTheNationsWhereItFallsOnFire) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::Damascus, "superweapon_before.png");
    ASSERT_TRUE(fired) << "the burner was not fired";
    const auto& [match, player, target, before] = *fired;
    const auto fires = match->Resolve<Storage<Superweapons::NationFire::INationFire>>();
    for (int i = 0; i < 3000 && fires->Entities().empty(); ++i) {
        Frame();
    }
    ASSERT_FALSE(fires->Entities().empty()) << "no nation caught fire";
    Frames(90);
    const Screenshot shot = Screenshot::Take("superweapon_damascus.png");
    ASSERT_GT(shot.width, 0);
    int burning = 0;
    for (const auto& fire : fires->Entities()) {
        const auto nation = fire->Nation();
        if (!nation || !nation->Country()) {
            continue;
        }
        const auto [x, y] = OnScreen(nation->Country()->Position() * 1.02f, shot);
        burning += Change(before, shot, x, y, 8) > 90 ? 1 : 0;
    }
    EXPECT_GE(burning, 1) << "no fire is drawn over a burning nation";
}

// The solar laser at work: its satellite over the player's own neighbouring nation, its beam
// down to the ground there (kept as superweapon_solar_laser.png).
TEST_F(RocketsInTheWindow, TheSolarLaserBeamsDownOnItsTarget) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::SolarLaser, "superweapon_laser_before.png");
    ASSERT_TRUE(fired) << "the laser was not fired";
    const auto& [match, player, target, before] = *fired;
    const auto lasers = match->Resolve<Superweapons::SolarLaser::SolarLaserController::Storage>();
    ASSERT_FALSE(lasers->Entities().empty());
    const auto laser = lasers->Entities().front();
    for (int i = 0; i < 3000 && laser->Stage() != Superweapons::SolarLaser::OrbitalWeaponStage::Attack; ++i) {
        Frame();
    }
    ASSERT_EQ(laser->Stage(), Superweapons::SolarLaser::OrbitalWeaponStage::Attack);
    Frames(40);
    const Screenshot shot = Screenshot::Take("superweapon_solar_laser.png");
    ASSERT_GT(shot.width, 0);
    const auto [x, y] = OnScreen(laser->Target(), shot);
    EXPECT_GT(Change(before, shot, x, y, 24), 90) << "no beam or satellite drawn over the target";
}

// The Semey launcher at work: set up on the player's capital, its rack rising as it prepares, then
// its salvo of children in the air towards the player's own neighbouring nation while it goes on
// firing; then seen closer, the globe dragged to bring it to the middle and the wheel turned to
// zoom in (kept as superweapon_semey.png).
TEST_F(RocketsInTheWindow, TheSemeyLauncherPreparesAtTheCapitalAndFiresItsSalvo) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::SemeyLauncher, "superweapon_semey_before.png");
    ASSERT_TRUE(fired) << "the launcher was not fired";
    const auto& [match, player, target, before] = *fired;
    const auto launchers = match->Resolve<Superweapons::SemeyLauncher::SemeyLauncherController::Storage>();
    ASSERT_EQ(launchers->Entities().size(), 1u);
    const auto launcher = launchers->Entities().front();
    const glm::vec3 up = glm::normalize(launcher->Start());

    // Preparing: the carrier on the capital, its rack on the way up.
    Frames(90);
    ASSERT_EQ(launcher->ChildrenLaunched(), 0);
    const Screenshot preparing = Screenshot::Take("superweapon_semey_preparing.png");
    ASSERT_GT(preparing.width, 0);
    const auto [lx, ly] = OnScreen(launcher->Start() + up * 0.1f, preparing);
    EXPECT_GT(Change(before, preparing, lx, ly, 8), 60)
        << "no launcher drawn at the capital, at " << lx << ", " << ly;

    // Two children away, the rest still on the rack.
    for (int i = 0; i < 1200 && launcher->ChildrenLaunched() < 2; ++i) {
        Frame();
    }
    ASSERT_EQ(launcher->ChildrenLaunched(), 2);
    Frames(20);
    const Screenshot salvo = Screenshot::Take("superweapon_semey_salvo.png");
    ASSERT_GT(salvo.width, 0);
    int drawn = 0;
    int flying = 0;
    for (const auto& rocket : match->Resolve<Storage<Rockets::Offenders::IOffender>>()->Entities()) {
        if (rocket->OffenderData().Type() != Rockets::WeaponType::Semey_CHILD) {
            continue;
        }
        ++flying;
        const auto [x, y] = OnScreen(rocket->Trajectory().Sample(rocket->Action()->Progress()), salvo);
        drawn += Change(before, salvo, x, y, 6) > 90 ? 1 : 0;
    }
    EXPECT_EQ(flying, 2);
    EXPECT_EQ(drawn, 2) << "the children of the salvo are drawn where they fly";
    const auto [sx, sy] = OnScreen(launcher->Start() + up * 0.1f, salvo);
    EXPECT_GT(Change(before, salvo, sx, sy, 8), 60) << "the launcher still stands at the capital";

    // Closer: the launcher dragged to the middle of the screen, the wheel turned towards it.
    Testing::XPointer pointer;
    ASSERT_TRUE(pointer.Ready());
    const int middleX = salvo.width / 2;
    const int middleY = salvo.height * 9 / 20;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto [x, y] = OnScreen(launcher->Start(), salvo);
        if (std::abs(x - middleX) < 20 && std::abs(y - middleY) < 20) {
            break;
        }
        pointer.MoveTo(x, y);
        Frames(2);
        pointer.Press(true);
        Frames(2);
        for (int step = 1; step <= 12; ++step) {
            pointer.MoveTo(x + (middleX - x) * step / 12, y + (middleY - y) * step / 12);
            Frames(1);
        }
        pointer.Press(false);
        Frames(20);
    }
    for (int notch = 0; notch < 6; ++notch) {
        pointer.Wheel(true);
        Frames(3);
    }
    Frames(25);
    const Screenshot close = Screenshot::Take("superweapon_semey.png");
    ASSERT_GT(close.width, 0);
    const auto [cx, cy] = OnScreen(launcher->Start(), close);
    // Zooming in on the globe's centre moves it out a little from where the drag left it.
    EXPECT_TRUE(std::abs(cx - middleX) < close.width / 4 && std::abs(cy - middleY) < close.height / 4)
        << "the launcher was not brought to the middle, it is at " << cx << ", " << cy;
    EXPECT_LT(launcher->ChildrenLaunched(), 6) << "still firing when seen closer";
}

}  // namespace
