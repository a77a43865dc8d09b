#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Ability/State/AbilityState.h"
#include "Application/ApplicationRun.h"
#include "Countries/ICountry.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/Session/ISession.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Nations/INation.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/Abilities/IAbility.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/IronDome/IronDomeController.h"
#include "Superweapons/KaliStorm/KaliStormController.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/Trident/TridentController.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "XPointer.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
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
    // A size of zero marks a capture that failed; tests check the width before they trust the
    // pixels.
    int width = 0, height = 0;
    std::string bytes;

    static Screenshot Take(const std::string& keepAs) {
        const std::string ppm = keepAs + ".ppm";
        Screenshot shot;
        if (std::system(("xwd -root -silent | xwdtopnm > " + ppm + " 2>/dev/null").c_str()) != 0) {
            return shot;
        }
        // The PNG is for people to look at. The comparison reads the PPM, so a failed conversion
        // here does not spoil the shot.
        std::system(("pnmtopng " + ppm + " > " + keepAs + " 2>/dev/null").c_str());
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> shot.width >> shot.height >> maximum;
        // A binary PPM has exactly one whitespace byte between its header and its pixels. Leaving
        // it in would shift the colour channels by one, and skipping whitespace freely could
        // swallow real pixel bytes.
        in.get();
        shot.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (magic != "P6" || maximum != 255 ||
            shot.bytes.size() < std::size_t(shot.width * shot.height * 3)) {
            shot.width = shot.height = 0;
        }
        return shot;
    }
    Pixel At(int x, int y) const {
        // Points off the screen read the nearest border pixel, so a square that hangs over the
        // edge can still be compared. The shot must have a size, since with a width of 0 the upper
        // bound would lie below the lower one.
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        // Rows are stored top to bottom with three bytes a pixel: in a shot 640 wide, pixel (2, 1)
        // starts at byte (640 + 2) * 3 = 1926.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3u;
        // Plain char may be signed; without the cast a channel of 200 could come out as -56.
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
            // From (10, 20, 30) to (50, 20, 90) counts 40 + 0 + 60 = 100, out of a possible 765.
            // Taking the largest instead of the average lets a thin trail count even when most of
            // the square is unchanged.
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
        // The lambda holds a bare pointer to the window, so the window has to outlive the run that
        // may call it; the member order below sees to that.
        const auto matchWindow = Game::MatchWindow{[ui = window.get()] { return ui->UiWantsPointer(); }};
        run = std::make_unique<Application::ApplicationRun>(
            data.Path(), Testing::AssetsFolder(), 1.0f / 60.0f,
            [matchWindow](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path path) {
                return Game::GameSceneScope::Builder(std::move(scenes), std::move(path), matchWindow);
            },
            Game::WindowControllers::MenuSceneScope::Builder);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at a failed assertion, and then there is no run to
        // shut down.
        if (run) {
            run->Shutdown();
        }
    }

    // One turn of the main loop: input goes in first so that the step can act on it, and the
    // picture is presented last so that it shows the state just computed.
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

    // Finds the match's container through the game scene, whose root object is looked up under the
    // scene's own name. It gives null while the scene, the object or the scope is not there yet,
    // so callers ask again on later frames.
    std::shared_ptr<Quor::DI::Container> Match() {
        auto scene = run->Scenes().GetSceneByName(std::string(SceneSystem::Scenes::GAME));
        auto* object = scene ? scene->Find(std::string(SceneSystem::Scenes::GAME)) : nullptr;
        auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
        return scope ? scope->Container() : nullptr;
    }

    // Top-left pixels of a world point on the main camera.
    std::pair<int, int> OnScreen(const glm::vec3& world, const Screenshot& shot) {
        // The camera is read as it stands now, so call this before stepping further from the frame
        // that `shot` shows. Screen points count y from the bottom and the picture from the top:
        // in a shot 720 high, y = 100 becomes row 619.
        const auto p = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y)};
    }

    // Opens the menu, closes the intro as a player does, starts a match and waits for the
    // player's capital.
    std::shared_ptr<Nations::INation> StartMatch(std::shared_ptr<Quor::DI::Container>& match) {
        // The wait is bounded, so a menu that does not open ends in a null result, which the tests
        // assert on, instead of a hang.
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
        // Window events are pumped inside Frame, so the click is handed a way to run frames;
        // otherwise the application would not get to see it.
        pointer.Click(640, 643, [this] { Frames(20); });
        const Game::WindowControllers::HeadlessMatch newMatch{
            Game::WindowControllers::HeadlessMatch::Kind::New, 5u, std::string("3"), 1};
        // A result that tests true counts as a failure to start.
        if (newMatch.Start(run->Scenes())) {
            return nullptr;
        }

        // The match is set up one step a frame, then the round-start countdown holds a ceasefire.
        std::shared_ptr<Nations::INation> capital;
        for (int i = 0; i < 900 && !capital; ++i) {
            Frame();
            // The container is fetched again each frame and handed back through `match`, so the
            // caller ends up with the one the capital was found in.
            match = Match();
            if (!match) {
                continue;
            }
            const auto session =
                match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()->Value();
            // -1 stands in while the session or its description is not there yet.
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

    // Members are destroyed in reverse order: first the run, then the window it draws to, then the
    // folder its data lives in. Reordering them would break that.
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
    // Turning about the y axis keeps the height y, so the target stays on the same parallel. 0.6
    // radians is about 34 degrees of longitude.
    const glm::vec3 target = glm::angleAxis(-0.6f, glm::vec3(0.0f, 1.0f, 0.0f)) * from;
    Frames(5);
    // The later pictures are compared with this one, which works only while the camera keeps its
    // view: a moved camera would change pixels everywhere and let the checks pass for the wrong
    // reason.
    const Screenshot before = Screenshot::Take("rockets_before.png");
    ASSERT_GT(before.width, 0) << "no screen capture (xwd, netpbm)";
    // The command refuses while the ceasefire holds, so it is tried again each frame. The loop
    // ends as soon as a rocket is in the storage, which keeps a second one from being launched.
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
    // Progress is read again after the picture, because the two extra frames moved the rocket past
    // the point where the loop stopped.
    const auto [rx, ry] = OnScreen(rocket->Trajectory().Sample(flight->Progress()), flying);
    EXPECT_GT(Change(before, flying, rx, ry, 6), 90)
        << "nothing is drawn where the rocket flies, at " << rx << ", " << ry;
    // A point the rocket has already passed: at progress 0.5 this samples the path at 0.3. The
    // square is smaller here, 9 by 9 pixels, and the needed change lower than for the rocket
    // itself.
    const auto [sx, sy] = OnScreen(rocket->Trajectory().Sample(flight->Progress() * 0.6f), flying);
    EXPECT_GT(Change(before, flying, sx, sy, 4), 40) << "no trail behind it, at " << sx << ", " << sy;

    // The impact: a blast on the globe at the target.
    const glm::vec3 landing = rocket->Destination();
    while (!offenders->Entities().empty()) {
        Frame();
    }
    // A few frames give the explosion time to show before the picture is taken.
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

// The Kali storm at work: its rocket fired at the player's own neighbouring nation opens the
// storm where it lands, and the storm's dome stands there, grown to the zone (kept as
// superweapon_kali_storm.png).
TEST_F(RocketsInTheWindow, TheKaliStormRaisesItsDomeWhereItsRocketLands) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::KaliStorm, "superweapon_storm_before.png");
    ASSERT_TRUE(fired) << "the storm rocket was not fired";
    const auto& [match, player, target, before] = *fired;
    const auto storms = match->Resolve<Superweapons::KaliStorm::KaliStormController::StormStorage>();
    for (int i = 0; i < 3000 && storms->Entities().empty(); ++i) {
        Frame();
    }
    ASSERT_FALSE(storms->Entities().empty()) << "the storm never opened";
    const auto aoe = storms->Entities().front()->Aoe();
    const auto action = aoe->Action();
    ASSERT_TRUE(action);
    // Grown over the first tenth of the storm; the blast of the rocket is over by then.
    for (int i = 0; i < 3000 && action->Progress() < 0.15f; ++i) {
        Frame();
    }
    const Screenshot shot = Screenshot::Take("superweapon_kali_storm.png");
    ASSERT_GT(shot.width, 0);
    // Halfway up the dome over the centre, and on the ground halfway to the rim, both under the
    // translucent shell.
    const glm::vec3 up = glm::normalize(aoe->Center());
    const glm::vec3 side = glm::normalize(glm::cross(up, glm::vec3(0.0f, 1.0f, 0.0f)));
    const float rim = glm::length(aoe->Center()) * std::sin(glm::radians(aoe->AngleRadius()));
    const auto [x, y] = OnScreen(aoe->Center() + up * rim * 0.5f, shot);
    EXPECT_GT(Change(before, shot, x, y, 4), 60) << "no dome drawn over the storm, at " << x << ", " << y;
    const auto [sx, sy] = OnScreen(aoe->Center() + side * rim * 0.5f, shot);
    const Pixel was = before.At(sx, sy);
    const Pixel is = shot.At(sx, sy);
    EXPECT_GT(is.b - is.r, was.b - was.r)
        << "the ground under the shell is not tinted, at " << sx << ", " << sy;
}

// The iron dome at work: raised over the player's own neighbouring nation, its launchers fire at
// an enemy's rocket launched into its zone (kept as superweapon_iron_dome.png).
TEST_F(RocketsInTheWindow, TheIronDomeFiresAtAnEnemyRocketInItsZone) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::IronDome, "superweapon_dome_before.png");
    ASSERT_TRUE(fired) << "the dome was not raised";
    const auto& [match, player, target, before] = *fired;
    const auto domes = match->Resolve<Superweapons::IronDome::IronDomeController::DomeStorage>();
    ASSERT_FALSE(domes->Entities().empty());
    const auto aoe = domes->Entities().front()->AreaOfEffect();

    // The enemy nation nearest the dome launches at the sea inside the zone, 10 degrees towards
    // the screen's lower left of its centre: a rocket at no nation of the player's raises no
    // warning banner over the picture.
    std::shared_ptr<Superpowers::ISuperpower> enemy;
    std::shared_ptr<Nations::INation> from;
    for (const auto& power : match->Resolve<Storage<Superpowers::ISuperpower>>()->Entities()) {
        if (power == player) {
            continue;
        }
        for (const auto& nation : power->Nations()) {
            if (!from || glm::distance(nation->Country()->Position(), aoe->Center()) <
                             glm::distance(from->Country()->Position(), aoe->Center())) {
                enemy = power;
                from = nation;
            }
        }
    }
    ASSERT_TRUE(from) << "no enemy nation";
    const glm::vec3 up = glm::normalize(aoe->Center());
    const auto& camera = Engine::Camera::Main()->GetGameObject().GetTransform();
    const glm::vec3 away = -camera.Right() - camera.Up();
    const glm::vec3 aside = glm::normalize(away - up * glm::dot(away, up));
    const glm::vec3 aim = glm::angleAxis(glm::radians(10.0f), glm::cross(up, aside)) * aoe->Center();
    match->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
        enemy, from, aim,
        match->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::ICBM));
    const auto defenders = match->Resolve<Storage<Rockets::Defenders::IDefender>>();
    std::shared_ptr<Rockets::Defenders::IDefender> shot;
    for (int i = 0; i < 3000 && !shot; ++i) {
        Frame();
        for (const auto& defender : defenders->Entities()) {
            if (defender->StaticData().Type() == Rockets::WeaponType::IronDome_CHILD) {
                shot = defender;
            }
        }
    }
    ASSERT_TRUE(shot) << "the dome never fired";
    Frames(30);
    const Screenshot shotTaken = Screenshot::Take("superweapon_iron_dome.png");
    ASSERT_GT(shotTaken.width, 0);
    const float rim = glm::length(aoe->Center()) * std::sin(glm::radians(aoe->AngleRadius()));
    const auto [x, y] = OnScreen(aoe->Center() + up * rim * 0.5f, shotTaken);
    EXPECT_GT(Change(before, shotTaken, x, y, 4), 60) << "no dome drawn over its zone, at " << x << ", " << y;
    const auto [mx, my] = OnScreen(shot->Origin(), shotTaken);
    EXPECT_GT(Change(before, shotTaken, mx, my, 6), 90)
        << "no launcher or interceptor drawn where the shot left, at " << mx << ", " << my;
}

// A superweapon as a player meets it, with real pointer and key events only: the Tsar chosen in
// the menus, researched in the research window, built and fired from the HUD's ability button
// at a free country, with the match sped up by the HUD's fast-forward meanwhile. The model is
// only looked at, to know when to act and where things are.
class APlayerInTheWindow : public RocketsInTheWindow {
protected:
    using AbilityState = Ability::State::AbilityState;

    void SetUp() override {
        RocketsInTheWindow::SetUp();
        if (run) {
            // As the game's window does: a player sits at it and reads the tutorial pages.
            run->GetApplication().SetHasPlayer(true);
        }
    }

    // Under the sanitizers the game draws several times slower: the bounds of the waits grow.
    static int Slowdown() {
        const char* factor = std::getenv("QUORVEL_TEST_SLOWDOWN");
        return factor ? std::max(1, std::atoi(factor)) : 1;
    }

    // The centre of a shown element of a screen (its file's name), in pixels from the screen's
    // top-left corner; nothing while it is not shown.
    std::optional<std::pair<int, int>> Spot(const std::string& screen, const std::string& element) {
        for (const auto& scene : run->Scenes().LoadedScenes()) {
            auto* root = scene->Find(screen);
            auto* object = root ? root->FindChild(element) : nullptr;
            const auto* rect = object && object->ActiveInHierarchy()
                                   ? object->GetComponent<Engine::UI::RectTransform>()
                                   : nullptr;
            const auto* canvas = rect ? rect->GetCanvas() : nullptr;
            if (!canvas) {
                continue;
            }
            const float scale = canvas->ScaleFactor(WIDTH, HEIGHT);
            const auto& r = rect->LastRect();
            const float x = WIDTH * 0.5f + (r.x + r.width * 0.5f) * scale;
            const float y = HEIGHT * 0.5f + (r.y + r.height * 0.5f) * scale;
            return std::pair{static_cast<int>(x), HEIGHT - 1 - static_cast<int>(y)};
        }
        return std::nullopt;
    }

    // Waits for the element to be shown and a moment more (a fading window takes no clicks),
    // then clicks it as a player does.
    bool ClickWhenShown(const std::string& screen, const std::string& element, int frames = 600) {
        for (int i = 0; i < frames * Slowdown() && !Spot(screen, element); ++i) {
            Frame();
        }
        Frames(25);
        const auto spot = Spot(screen, element);
        if (!spot) {
            return false;
        }
        pointer.Click(spot->first, spot->second, [this] { Frames(6); });
        Frames(10);
        return true;
    }

    // The tutorial pages that pause the match as they come up, read to their end and closed.
    void ReadTutorials() {
        if (!Spot("Tutorial", "Back")) {
            return;
        }
        Frames(30);
        for (int page = 0; page < 8 && Spot("Tutorial", "Next"); ++page) {
            ClickWhenShown("Tutorial", "Next");
        }
        ClickWhenShown("Tutorial", "Back");
        Frames(30);
    }

    void Key(const char* name) {
        pointer.Key(name, true);
        Frames(6);
        pointer.Key(name, false);
        Frames(6);
    }

    // Runs the match, reading the tutorial pages that come up, until `done` or the frames are over.
    // While the player only watches, one frame in eight is drawn: the match runs its steps of
    // 1/60 s all the same, and software drawing is what takes the test's time.
    template <class F>
    bool PlayUntil(F done, int frames) {
        for (int i = 0; i < frames * Slowdown(); ++i) {
            if (done()) {
                return true;
            }
            window->PumpEvents(run->GetInput(), run->GetApplication());
            run->Step();
            if (i % 8 == 0) {
                window->Present(static_cast<float>(run->Time()));
            }
            if (i % 30 == 0) {
                ReadTutorials();
            }
        }
        return done();
    }

    static constexpr int WIDTH = 1280, HEIGHT = 720;
    Testing::XPointer pointer;
};

TEST_F(APlayerInTheWindow, ResearchesBuildsAndFiresTheTsarWithClicksAndKeys) {
    ASSERT_TRUE(pointer.Ready()) << "no X server to click on";
    for (int i = 0; i < 600 * Slowdown() && run->GetState() != Application::ApplicationRun::State::MenuOpen;
         ++i) {
        Frame();
    }
    ASSERT_EQ(run->GetState(), Application::ApplicationRun::State::MenuOpen);

    // The menus: the intro, New game, one opponent, the Tsar and the iron dome, Start.
    ASSERT_TRUE(ClickWhenShown("Intro", "Continue"));
    ASSERT_TRUE(ClickWhenShown("MainMenu", "StartGame"));
    ASSERT_TRUE(ClickWhenShown("SuperpowerSelection", "Minus"));
    ASSERT_TRUE(ClickWhenShown("SuperpowerSelection", "Minus"));
    ASSERT_TRUE(ClickWhenShown("SuperpowerSelection", "Continue"));
    ASSERT_TRUE(ClickWhenShown("SuperweaponSelection", "Weapon_Tsar"));
    ASSERT_TRUE(ClickWhenShown("SuperweaponSelection", "Weapon_IronDome"));
    ASSERT_TRUE(ClickWhenShown("SuperweaponSelection", "Proceed"));

    // The match: the player's superpower and its first superweapon slot.
    std::shared_ptr<Quor::DI::Container> match;
    std::shared_ptr<Superpowers::ISuperpower> player;
    ASSERT_TRUE(PlayUntil(
        [&] {
            match = Match();
            if (!match) {
                return false;
            }
            const auto session =
                match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()->Value();
            const auto description = session ? session->GameSessionDescription() : nullptr;
            for (const auto& power : match->Resolve<Storage<Superpowers::ISuperpower>>()->Entities()) {
                if (description && power->StaticData() &&
                    power->StaticData()->SuperpowerId() == description->SelectedSuperpower() &&
                    power->Abilities() && power->Abilities()->IsInitialized() &&
                    Spot("Game", "Superweapon1")) {
                    player = power;
                }
            }
            return player != nullptr;
        },
        900))
        << "the match never showed the player's HUD";
    const auto slot = player->Abilities()->Superweapon1();
    ASSERT_EQ(player->Superweapons().front(), Rockets::WeaponType::Tsar);

    // Every idle nation selected (LeftShift+A), the ring's Research key, the superweapon's node of
    // the research window and its start button.
    pointer.MoveTo(640, 700);
    pointer.Key("Shift_L", true);
    Frames(6);
    Key("a");
    pointer.Key("Shift_L", false);
    Frames(30);
    Key("r");
    Frames(30);
    ReadTutorials();
    ASSERT_TRUE(ClickWhenShown("Research", "Research20")) << "the research window did not open";
    ASSERT_TRUE(ClickWhenShown("Research", "Start"));
    ASSERT_TRUE(PlayUntil([&] { return slot->State() == AbilityState::Researching; }, 120))
        << "the superweapon's research did not start: the slot is " << static_cast<int>(slot->State());

    // Sped up while it is researched and built.
    ASSERT_TRUE(ClickWhenShown("Game", "FastForward"));
    const auto icon = Spot("Game", "Superweapon1Icon");
    ASSERT_TRUE(icon);
    const Screenshot researching = Screenshot::Take("superweapon_player_researching.png");
    ASSERT_TRUE(PlayUntil([&] { return slot->State() == AbilityState::Researched; }, 100 * 60))
        << "the research never ended: the slot is " << static_cast<int>(slot->State());
    ASSERT_TRUE(ClickWhenShown("Game", "Superweapon1"));
    ASSERT_TRUE(PlayUntil([&] { return slot->State() == AbilityState::Building; }, 60))
        << "the ability button did not start the building: the slot is " << static_cast<int>(slot->State());
    ASSERT_TRUE(PlayUntil([&] { return slot->State() == AbilityState::Ready; }, 200 * 60))
        << "the Tsar was never built: the slot is " << static_cast<int>(slot->State());
    Frames(30);
    const Screenshot ready = Screenshot::Take("superweapon_player_ready.png");
    ASSERT_GT(ready.width, 0) << "no screen capture (xwd, netpbm)";
    EXPECT_GT(Change(researching, ready, icon->first, icon->second, 4), 90)
        << "the ready button's status icon looks as it did during the research";

    // The aim: the free country nearest the middle of the screen, well away from the capital.
    const auto nations = match->Resolve<Nations::INationsController>();
    const glm::vec3 capital = player->Capital()->Country()->Position();
    std::shared_ptr<Countries::ICountry> aim;
    float best = 1e9f;
    for (const auto& country : match->Resolve<Storage<Countries::ICountry>>()->Entities()) {
        const glm::vec3 at = country->Position();
        const auto [x, y] = OnScreen(at, ready);
        const glm::vec3 eye = Engine::Camera::Main()->GetGameObject().GetTransform().Position();
        const float away =
            std::acos(std::clamp(glm::dot(glm::normalize(at), glm::normalize(capital)), -1.0f, 1.0f));
        if (nations->HasNationOn(country->GraphId()) ||
            glm::dot(glm::normalize(at), glm::normalize(eye)) < 0.8f || away < 0.3f || x < 100 ||
            x > WIDTH - 100 || y < 100 || y > HEIGHT - 150) {
            continue;
        }
        const float off = std::hypot(x - WIDTH / 2.0f, y - HEIGHT / 2.0f);
        if (off < best) {
            best = off;
            aim = country;
        }
    }
    ASSERT_TRUE(aim) << "no free country in sight";

    // The ability button, then a press held on the country.
    ASSERT_TRUE(ClickWhenShown("Game", "Superweapon1"));
    const auto offenders = match->Resolve<Storage<Rockets::Offenders::IOffender>>();
    const auto [ax, ay] = OnScreen(aim->Position(), ready);
    pointer.MoveTo(ax, ay);
    Frames(10);
    const Screenshot before = Screenshot::Take("superweapon_player_before.png");
    pointer.Press(true);
    Frames(60);
    pointer.Press(false);
    std::shared_ptr<Rockets::Offenders::IOffender> tsar;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (const auto& rocket : offenders->Entities()) {
                if (rocket->OffenderData().Type() == Rockets::WeaponType::Tsar) {
                    tsar = rocket;
                }
            }
            return tsar != nullptr;
        },
        120))
        << "the held press on the country fired nothing: the slot is " << static_cast<int>(slot->State());
    EXPECT_EQ(slot->State(), AbilityState::Researched) << "a fired Tsar must be built again";

    // Its flight, then the strike where it lands.
    const auto flight = tsar->Action();
    ASSERT_TRUE(flight);
    ASSERT_TRUE(PlayUntil([&] { return flight->Progress() >= 0.5f; }, 60 * 60));
    Frames(2);
    const Screenshot flying = Screenshot::Take("superweapon_player_flight.png");
    const auto [fx, fy] = OnScreen(tsar->Trajectory().Sample(flight->Progress()), flying);
    EXPECT_GT(Change(before, flying, fx, fy, 6), 90)
        << "nothing drawn where the Tsar flies, at " << fx << ", " << fy;
    const glm::vec3 landing = tsar->Destination();
    ASSERT_TRUE(PlayUntil([&] { return offenders->Entities().empty(); }, 60 * 60)) << "the Tsar never landed";
    Frames(8);
    const Screenshot strike = Screenshot::Take("superweapon_player_strike.png");
    const auto [tx, ty] = OnScreen(landing, strike);
    EXPECT_GT(Change(before, strike, tx, ty, 6), 120)
        << "no strike drawn where the Tsar landed, at " << tx << ", " << ty;
}

// The Trident at work: its carrier risen above the player's own neighbouring nation and its
// first missiles on their way from its tubes (kept as superweapon_trident.png).
TEST_F(RocketsInTheWindow, TheTridentCarrierRisesAboveItsTargetAndFiresItsMissiles) {
    const auto fired = FireAtOwnNeighbour(Rockets::WeaponType::Trident, "superweapon_trident_before.png");
    ASSERT_TRUE(fired) << "the Trident was not fired";
    const auto& [match, player, target, before] = *fired;
    const auto carriers = match->Resolve<Superweapons::Trident::TridentController::Storage>();
    ASSERT_FALSE(carriers->Entities().empty());
    const auto carrier = carriers->Entities().front();
    const auto offenders = match->Resolve<Storage<Rockets::Offenders::IOffender>>();
    const auto missiles = [&] {
        std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> found;
        for (const auto& offender : offenders->Entities()) {
            const auto type = offender->OffenderData().Type();
            if (type == Rockets::WeaponType::Trident_CHILD || type == Rockets::WeaponType::Trident_DECOY) {
                found.push_back(offender);
            }
        }
        return found;
    };
    for (int i = 0; i < 3000 && missiles().size() < 2; ++i) {
        Frame();
    }
    ASSERT_GE(missiles().size(), 2u) << "no missile left the carrier";
    ASSERT_FALSE(carriers->Entities().empty()) << "the carrier is still firing";
    Frames(12);
    const Screenshot shot = Screenshot::Take("superweapon_trident.png");
    ASSERT_GT(shot.width, 0);
    const auto [cx, cy] = OnScreen(carrier->ElevationTarget(), shot);
    EXPECT_GT(Change(before, shot, cx, cy, 10), 90) << "no carrier drawn above the target";
    const auto missile = missiles().front();
    const auto [mx, my] = OnScreen(missile->Trajectory().Sample(missile->Action()->Progress()), shot);
    EXPECT_GT(Change(before, shot, mx, my, 6), 90) << "no missile drawn in flight";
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
