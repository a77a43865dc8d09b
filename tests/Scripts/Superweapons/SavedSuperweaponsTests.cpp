/*
 * Plays matches with superweapons in use, saves them at chosen moments and continues them from the
 * saved text. ContinueFault is the shared check: it loads a save into a second match, looks for a
 * refusal or a logged error, and saves again to compare the text. Other tests also play the
 * continued match on, to see that nothing is fired, dropped or started a second time. Time adds up
 * over the calls of Run, so the moments at which a test saves must be in rising order. The last
 * tests change a save by hand and follow a dome through its steps.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Bots/IBotOverrides.h"
#include "CapturingLog.h"
#include "DrivenMatch.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameActions/GameActionFactory.h"
#include "GameSceneWorld.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationRequest.h"
#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "Superweapons/IronDome/IIronDome.h"
#include "Superweapons/KaliStorm/IKaliStorm.h"
#include "Superweapons/KaliStorm/KaliStormController.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/NationFire/INationsFireController.h"
#include "Superweapons/SemeyLauncher/ISemey.h"
#include "Superweapons/SolarLaser/ISolarLaser.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/Trident/ITrident.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Serialization/Bytes.h"

// Every superweapon of this kind is saved with the match at any moment of its use and goes on
// where it was when the match is continued.
namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Utilities::Logging::LogSeverity;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

// A match in its scene that starts anew or, given a saved text, from that save. The callback
// handed to the base's constructor writes the text into the game save, which has to happen before
// the scene is set up from it. It touches only gameSave, a member of the base, as Played adds no
// state of its own.
struct Played : GameSceneWorld {
    explicit Played(std::shared_ptr<Game::Session::IGameSessionDescription> description,
                    std::optional<std::string> saved = std::nullopt)
        : GameSceneWorld(std::move(description), [this, saved](Quor::DI::Container&) {
              if (saved) {
                  gameSave->WriteImmediate(Game::PersistentData::PersistentGameSave(*saved));
              }
          }) {
        // Steps of zero length let the setup finish without match time passing, so a continued
        // match can be saved again at the very moment it was saved. The limit of 100 keeps a setup
        // that never finishes from hanging the test.
        for (int frame = 0; frame < 100 && !scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
            Step(0.0f);
        }
    }
    // Asks the game to save in its own way and then reads back what was written. The text is empty
    // if the save holds no match, which a test below takes to mean that the match has ended.
    std::string Save() {
        root->Resolve<Serialization::SerializationRequest>()->Notify();
        return gameSave->Read().Base64GameData.value_or("");
    }
    // The player's place in the session's list is used as the index without a check; 0 is the
    // local superpower.
    std::shared_ptr<Superpowers::ISuperpower> Power(int player) {
        return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->Players()[static_cast<std::size_t>(player)]
            ->Superpower();
    }
    // Use launches and NotifyUsed announces it, in that order, since the announcement needs the
    // action. The assert leaves only this helper when the weapon gives no action; the calling test
    // goes on.
    void Fire(WeaponType type, int player, const glm::vec3& target) {
        const auto weapon = scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(type);
        const auto action = weapon->Use(Power(player), target, nullptr);
        ASSERT_TRUE(action);
        weapon->NotifyUsed(action);
    }
    std::size_t Flying(WeaponType row) {
        std::size_t count = 0;
        for (const auto& o : scene->Resolve<Storage<Rockets::Offenders::IOffender>>()->Entities()) {
            // Counts by the row the offender was built from, so a main rocket and its children are
            // counted apart.
            count += o->OffenderData().Type() == row ? 1 : 0;
        }
        return count;
    }
    // Counts the spatial target actions, the form in which a dropped pod is stored.
    std::size_t Pods() {
        return scene->Resolve<Storage<SpatialTargetActions::ISpatialTargetAction>>()->Entities().size();
    }
    std::size_t Fires() {
        return scene->Resolve<Storage<Superweapons::NationFire::INationFire>>()->Entities().size();
    }
    std::size_t Storms() {
        return scene->Resolve<Storage<Superweapons::KaliStorm::IKaliStorm>>()->Entities().size();
    }
    void Run(float seconds) {
        // Turns seconds into steps at 60 a second and rounds to the nearest: 0.25 s gives 15
        // steps. The added half keeps a product just under a whole number from losing a step.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            Step();
        }
    }
};

// What is wrong with continuing `text`: refused, an error logged, or other bytes saved at once.
std::string ContinueFault(const std::string& text) {
    // Has to exist before the continued match, whose constructor does the loading.
    CapturingLog log;
    Played continued(ContinueDescription(text), text);
    std::string fault = continued.files->keptAside.empty() ? "" : "refused; ";
    for (const auto& message : log.Messages(LogSeverity::Error)) {
        fault += "logged \"" + message + "\"; ";
    }
    // The texts are compared only after a load without fault, so the first cause is the one
    // reported. No time is run before saving again.
    if (fault.empty()) {
        const auto again = continued.Save();
        if (again != text) {
            const auto x =
                Serialization::Base64::Decode(text).value_or(Quor::MVRP::Serialization::ByteBuffer{});
            const auto y =
                Serialization::Base64::Decode(again).value_or(Quor::MVRP::Serialization::ByteBuffer{});
            // The comparison stops at the end of the shorter buffer. If the new save is the first
            // 100 of 120 bytes, the fault names byte 100 of 120.
            const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin();
            fault = fmt::format("saved again as other bytes, first at byte {} of {}", at, x.size());
        }
    }
    return fault;
}

// The local superpower (player 0) fires every weapon of this kind at three opponents; the match
// is saved every two seconds while they fly, split, drop their pod and burn.
TEST(SavedSuperweapons, EachSaveDuringTheirUseContinuesAndSavesTheSameBytes) {
    Played match(NewMatchDescription(1, 3));
    // The opponents stand still, so no interception keeps a weapon from the ground it was aimed at.
    match.scene->Resolve<Bots::IBotOverrides>()->SetFreeze(true);
    const auto first = match.Power(1)->Capital()->Country()->Position();
    const auto second = match.Power(2)->Capital()->Country()->Position();
    std::shared_ptr<Nations::INation> taken;
    // Keeps the last nation that is not the capital, which gives the pod a target of its own,
    // apart from the storm sent at the same superpower's capital.
    for (const auto& nation : match.Power(3)->Nations()) {
        if (!nation->IsCapital()) {
            taken = nation;
        }
    }
    ASSERT_TRUE(taken);
    for (const auto type : {WeaponType::Tsar, WeaponType::HypersonicMissile, WeaponType::CobaltBomb,
                            WeaponType::DirtyBomb, WeaponType::StealthBomber}) {
        match.Fire(type, 0, first);
    }
    match.Fire(WeaponType::Damascus, 0, second);
    match.Fire(WeaponType::Infiltrators, 0, taken->Country()->Position());
    match.Fire(WeaponType::KaliStorm, 0, match.Power(3)->Capital()->Country()->Position());

    // Notes that the saves really caught each of these short-lived things. Without it the test
    // would also pass if nothing was in use at the moments of saving.
    struct Seen {
        bool children = false, pod = false, fire = false, bomber = false, storm = false;
    } seen;
    std::vector<std::string> faults;
    // Takes 22 saves, from 2 s to 44 s. In this loop second is the time and hides the position of
    // that name above.
    for (int second = 2; second <= 44; second += 2) {
        match.Run(2.0f);
        const std::string text = match.Save();
        ASSERT_FALSE(text.empty()) << "the match ended at " << second << " s";
        // The save is continued in another match and this one plays on, so one run yields the
        // whole series.
        if (const auto fault = ContinueFault(text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", second, fault));
        }
        seen.children |= match.Flying(WeaponType::Damascus_CHILD) > 0;
        seen.pod |= match.Pods() > 0;
        seen.fire |= match.Fires() > 0;
        seen.bomber |= match.Flying(WeaponType::StealthBomber) > 0;
        seen.storm |= match.Storms() > 0;
    }
    // Keeps at most the first three faults for a readable message; the minimum prevents the list
    // from growing with empty entries.
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_TRUE(seen.children && seen.pod && seen.fire && seen.bomber && seen.storm)
        << seen.children << seen.pod << seen.fire << seen.bomber << seen.storm;
}

// A Trident saved in its flight, its setup and its attack continues where it was and saves the
// same bytes; continued in its attack, it fires only the missiles it has left.
TEST(SavedSuperweapons, ATridentSavedInEveryStageContinuesWhereItWas) {
    using Superweapons::Trident::ITrident;
    using Superweapons::Trident::OrbitalWeaponStage;
    Played match(NewMatchDescription(1, 2));
    match.Fire(WeaponType::Trident, 0, match.Power(1)->Capital()->Country()->Position());
    const auto carriers = match.scene->Resolve<Storage<ITrident>>();
    std::vector<std::string> faults;
    std::vector<OrbitalWeaponStage> stages;
    std::string attacking;
    int leftWhenSaved = 0;
    float now = 0.0f;
    // Two moments in the flight, two in the setup and one within the attack, as the expected
    // stages below confirm. The last must fall between the first missile and the last.
    for (const float at : {5.0f, 14.5f, 16.0f, 18.5f, 19.7f}) {
        match.Run(at - now);
        now = at;
        const std::string text = match.Save();
        // front() may not be called on an empty storage, so a carrier that is gone stops the test
        // here.
        ASSERT_EQ(carriers->Entities().size(), 1u) << at;
        const auto carrier = carriers->Entities().front();
        stages.push_back(carrier->Stage());
        if (const auto fault = ContinueFault(text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", at, fault));
        }
        if (carrier->Stage() == OrbitalWeaponStage::Attack) {
            // The text and the number of missiles left are taken at the same moment, or the count
            // expected of the continued match would not belong to its save.
            attacking = text;
            leftWhenSaved = carrier->MissilesLeft();
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(stages, (std::vector<OrbitalWeaponStage>{OrbitalWeaponStage::Flight, OrbitalWeaponStage::Flight,
                                                       OrbitalWeaponStage::Setup, OrbitalWeaponStage::Setup,
                                                       OrbitalWeaponStage::Attack}));
    ASSERT_FALSE(attacking.empty());
    // From 1 to 4 missiles must be left. With none fired or none remaining, the continued match
    // could not show that it fires just the rest.
    ASSERT_GT(leftWhenSaved, 0);
    ASSERT_LT(leftWhenSaved, 5);

    Played continued(ContinueDescription(attacking), attacking);
    // A missile flies either as a child or as a decoy, so both rows are added up.
    const auto strikes = [&continued] {
        return continued.Flying(WeaponType::Trident_CHILD) + continued.Flying(WeaponType::Trident_DECOY);
    };
    // Missiles already in the air when the match was saved come back with it and are subtracted:
    // with 2 flying and 3 left, 5 must fly afterwards. This relies on none of them ending its
    // flight within the 4 s.
    const std::size_t before = strikes();
    continued.Run(4.0f);
    EXPECT_EQ(strikes() - before, static_cast<std::size_t>(leftWhenSaved));
    EXPECT_TRUE(continued.scene->Resolve<Storage<ITrident>>()->Entities().empty());
}

// A Semey launcher saved while it unfolds, fires and folds continues with the same bytes;
// continued with two of its six children fired, it fires the other four only.
TEST(SavedSuperweapons, ASemeyLauncherContinuedMidSalvoFiresOnlyTheChildrenItHasLeft) {
    using Superweapons::SemeyLauncher::ISemey;
    Played match(NewMatchDescription(1, 2));
    match.Fire(WeaponType::SemeyLauncher, 0, match.Power(1)->Capital()->Country()->Position());
    const auto launchers = match.scene->Resolve<Storage<ISemey>>();
    std::vector<std::string> faults;
    std::vector<int> launched;
    std::string midSalvo;
    float now = 0.0f;
    // The moments lie before the first child, after the second and after the sixth, which gives
    // the 0, 2 and 6 expected below.
    for (const float at : {1.0f, 5.5f, 10.5f}) {
        match.Run(at - now);
        now = at;
        const std::string text = match.Save();
        ASSERT_EQ(launchers->Entities().size(), 1u) << at;
        launched.push_back(launchers->Entities().front()->ChildrenLaunched());
        if (const auto fault = ContinueFault(text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", at, fault));
        }
        // An exact comparison works here, because at is a copy of the same literal in the list.
        if (at == 5.5f) {
            midSalvo = text;
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(launched, (std::vector<int>{0, 2, 6}));

    Played continued(ContinueDescription(midSalvo), midSalvo);
    EXPECT_EQ(continued.Flying(WeaponType::Semey_CHILD), 2u);
    continued.Run(5.0f);
    // The 2 from the save and the 4 still due. A salvo begun again from the start would add 6 and
    // make 8.
    EXPECT_EQ(continued.Flying(WeaponType::Semey_CHILD), 6u);
    const auto& left = continued.scene->Resolve<Storage<ISemey>>()->Entities();
    // The launcher is still there at about 10.5 s in all, as it was in the first match, so its own
    // count can be read too.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->ChildrenLaunched(), 6);
}

// A solar laser saved while it sets up, flies and sweeps continues with the same bytes;
// continued in its sweep, it goes on with the same attack action and the start it was saved with.
TEST(SavedSuperweapons, ASolarLaserSavedInEveryStageContinuesWhereItWas) {
    using Superweapons::SolarLaser::ISolarLaser;
    using Superweapons::SolarLaser::OrbitalWeaponStage;
    Played match(NewMatchDescription(1, 2));
    const glm::vec3 target = match.Power(1)->Capital()->Country()->Position();
    const glm::vec3 capital = match.Power(0)->Capital()->Country()->Position();
    // The angle between capital and target at 5 degrees a second: 60 degrees apart would take 12
    // s. The clamp is needed because rounding can push the dot product just past 1, where acos
    // gives no number.
    const float flight = glm::degrees(std::acos(std::clamp(
                             glm::dot(glm::normalize(capital), glm::normalize(target)), -1.0f, 1.0f))) /
                         5.0f;
    match.Fire(WeaponType::SolarLaser, 0, target);
    const auto lasers = match.scene->Resolve<Storage<ISolarLaser>>();
    std::vector<std::string> faults;
    std::vector<OrbitalWeaponStage> stages;
    std::string sweeping;
    float progress = 0.0f;
    float now = 0.0f;
    // The setup takes 4 s, then comes the flight, then the sweep. For a flight of 12 s the saves
    // are at 1 s, at 10 s halfway through the flight and at 18 s, 2 s into the sweep.
    for (const float at : {1.0f, 4.0f + flight / 2.0f, 4.0f + flight + 2.0f}) {
        match.Run(at - now);
        now = at;
        const std::string text = match.Save();
        ASSERT_EQ(lasers->Entities().size(), 1u) << at;
        const auto laser = lasers->Entities().front();
        stages.push_back(laser->Stage());
        if (const auto fault = ContinueFault(text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", at, fault));
        }
        if (laser->Stage() == OrbitalWeaponStage::Attack) {
            sweeping = text;
            // Kept together with the save, to compare with the continued action before time moves
            // on.
            progress = laser->CurrentAction()->Progress();
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(stages, (std::vector<OrbitalWeaponStage>{OrbitalWeaponStage::Setup, OrbitalWeaponStage::Flight,
                                                       OrbitalWeaponStage::Attack}));
    ASSERT_FALSE(sweeping.empty());

    Played continued(ContinueDescription(sweeping), sweeping);
    const auto& left = continued.scene->Resolve<Storage<ISolarLaser>>()->Entities();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->Stage(), OrbitalWeaponStage::Attack);
    EXPECT_NEAR(left.front()->CurrentAction()->Progress(), progress, 1e-5f);
    EXPECT_EQ(left.front()->StartPosition(), capital);
    // With the 2 s swept before the save this makes 5.5 s. A sweep started again would have had
    // only 3.5 s.
    continued.Run(3.5f);
    EXPECT_TRUE(continued.scene->Resolve<Storage<ISolarLaser>>()->Entities().empty()) << "its sweep is over";
}

// A busy match in which, every few seconds, a drawn superpower uses a drawn weapon of this kind
// at a drawn enemy nation: every save of it continues whole and saves the same bytes.
TEST(SavedSuperweapons, ABusyMatchFullOfThemSavesWholeEveryTime) {
    constexpr int FramesPerSecond = 60;
    constexpr WeaponType Weapons[] = {
        WeaponType::Tsar,         WeaponType::HypersonicMissile, WeaponType::CobaltBomb,
        WeaponType::DirtyBomb,    WeaponType::Damascus,          WeaponType::StealthBomber,
        WeaponType::Infiltrators, WeaponType::Trident,           WeaponType::SemeyLauncher,
        WeaponType::SolarLaser,   WeaponType::IronDome,          WeaponType::KaliStorm};
    DrivenMatch match(17, 6);
    const auto provider = match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>();
    const auto powers = match.world.scene->Resolve<Storage<Superpowers::ISuperpower>>();
    // A fixed seed draws the same numbers on each run, so a failing save can be reproduced.
    Engine::RandomSource draw(17);
    int uses = 0;
    std::vector<std::string> faults;
    // Four minutes are 14400 frames. A weapon is tried every 180 frames, 80 times in all, and a
    // save is taken every 300 frames, 48 times. Counting from 1 avoids a use and a save before the
    // first step.
    for (int frame = 1; frame <= 4 * 60 * FramesPerSecond; ++frame) {
        match.Drive();
        if (frame % (3 * FramesPerSecond) == 0) {
            const auto& all = powers->Entities();
            // The size is passed as the upper end and the result used as an index, which relies on
            // the upper end itself not being drawn. The copy keeps the superpower alive while its
            // weapon is used.
            const auto user = all[static_cast<std::size_t>(draw.Range(0, static_cast<int>(all.size())))];
            std::vector<std::shared_ptr<Nations::INation>> targets;
            for (const auto& nation : match.nations->Entities()) {
                if (nation->Owner() != user->StaticData()->SuperpowerId()) {
                    targets.push_back(nation);
                }
            }
            // A superpower holding every nation has no enemy left, and there would be nothing to
            // draw from.
            if (!targets.empty()) {
                const auto weapon =
                    provider->Get(Weapons[draw.Range(0, static_cast<int>(std::size(Weapons)))]);
                const auto& target =
                    targets[static_cast<std::size_t>(draw.Range(0, static_cast<int>(targets.size())))];
                // Use gives no action when the weapon cannot be used now, and such a try is
                // neither announced nor counted.
                if (const auto action = weapon->Use(user, target->Country()->Position(), nullptr)) {
                    weapon->NotifyUsed(action);
                    ++uses;
                }
            }
        }
        // The step comes between the use and the save, so when both fall on one frame, as at 15 s,
        // the save is taken after the match has moved on with the new weapon.
        match.world.Step(DrivenMatch::Frame);
        if (frame % (5 * FramesPerSecond) == 0) {
            if (const auto fault = ContinueFault(match.Save()); !fault.empty()) {
                faults.push_back(fmt::format("the save at {} s: {}", frame / FramesPerSecond, fault));
            }
        }
    }
    // At least 41 of the 80 tries must succeed, or the match was not busy enough to show much.
    EXPECT_GT(uses, 40);
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Continued with a rocket falling in a storm: the storm, rebuilt, starts no second fall for it,
// and the fall still ends its flight.
TEST(SavedSuperweapons, AFallContinuedFromASaveIsNotStartedAgainAndEndsItsFlightWithItsHit) {
    std::string text;
    // No fall found yet. The id is what tells the saved fall from a second one after continuing.
    int fall = -1;
    {
        // Lives in its own block, so the first match is gone before the continued one is built;
        // only the text and the id leave it.
        Played match(NewMatchDescription(1, 2));
        const auto target = match.Power(1)->Capital()->Country()->Position();
        match.Fire(WeaponType::Tsar, 0, target);
        match.Fire(WeaponType::KaliStorm, 0, target);
        match.Run(20.5f);
        ASSERT_EQ(match.Storms(), 1u);
        // Looks for up to 12 s, one frame at a time, for an offender whose current action is a
        // Stun, which is how a fall in a storm shows.
        for (int frame = 0; frame < 12 * 60 && fall < 0; ++frame) {
            match.Step();
            for (const auto& o : match.scene->Resolve<Storage<Rockets::Offenders::IOffender>>()->Entities()) {
                if (o->Action() && o->Action()->Type() == GameActions::GameActionType::Stun) {
                    fall = o->Action()->Id();
                }
            }
            if (fall >= 0) {
                // Moves on into the fall before saving. The loop then ends by its own condition,
                // as fall is set.
                match.Run(0.5f);
            }
        }
        ASSERT_GE(fall, 0) << "the Tsar fell in the storm";
        text = match.Save();
    }
    EXPECT_EQ(ContinueFault(text), "");
    Played continued(ContinueDescription(text), text);
    // Gives the rebuilt storm half a second in which it could start another fall; the same id
    // afterwards shows that it did not.
    continued.Run(0.5f);
    // A reference to the live storage, so it follows the match and can be found empty after the
    // next run.
    const auto& offenders = continued.scene->Resolve<Storage<Rockets::Offenders::IOffender>>()->Entities();
    ASSERT_EQ(offenders.size(), 1u);
    EXPECT_EQ(offenders.front()->Action()->Id(), fall);
    // Copied now, because the offender is gone by the time the hit is compared with it.
    const glm::vec3 ground = offenders.front()->Destination();
    auto& hits =
        continued.scene
            ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
            ->Value()
            ->HitHistory();
    // Hits made before the save may already be in the history, so one more is expected, and it is
    // the last.
    const std::size_t before = hits.Count();
    continued.Run(2.0f);
    EXPECT_TRUE(offenders.empty()) << "the fall has ended";
    ASSERT_EQ(hits.Count(), before + 1) << "it hit where it fell";
    EXPECT_LT(glm::distance(hits[hits.Count() - 1].Point, ground), 1e-3f);
    // The rocket's own flight was set aside for the fall and must end with it, not stay behind
    // among the actions.
    for (const auto& action : continued.scene->Resolve<Storage<GameActions::IGameAction>>()->Entities()) {
        EXPECT_NE(action->State(), GameActions::GameActionState::Paused) << "a flight left paused";
    }
}

// Continued with an IRBM falling in a storm, it falls on to the ground and never splits.
TEST(SavedSuperweapons, AnIrbmFallingInAStormWhenSavedNeverSplitsWhenContinued) {
    using Storm = Superweapons::KaliStorm::KaliStormController;
    std::string text;
    {
        Played match(NewMatchDescription(1, 2));
        const auto& irbm =
            match.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(WeaponType::IRBM);
        const auto rocket = match.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->LaunchAttack(
            match.Power(0)->Capital()->Country()->Position(),
            match.Power(1)->Capital()->Country()->Position(), match.Power(0)->StaticData()->SuperpowerId(),
            irbm, 1);
        // A point early on the rocket's path. Scaled to the length of a country's position below,
        // it comes down to the ground beneath the path, so the rocket flies into the storm before
        // its split.
        const glm::vec3 ahead = rocket->Trajectory().Sample(0.2f);
        // The storm is put together by hand, since it must stand on the path at once. The action
        // comes first, then the area that runs on it, then the storm made from the area.
        const auto action = match.scene->Resolve<GameActions::GameActionFactory>()->Create(
            2, 30.0f, GameActions::GameActionType::Spawn, false);
        const auto aoe = match.scene->Resolve<Storm::AreaFactory>()->Create(
            2, Rockets::AreaOfEffect::AreaOfEffectType::KaliStorm,
            glm::normalize(ahead) * glm::length(match.Power(1)->Capital()->Country()->Position()), 10.0f,
            action);
        match.scene->Resolve<Storm::StormFactory>()->Create(aoe);
        // Steps until the rocket's flight has given way to a fall, for at most 20 s; the assert
        // after the loop tells the two endings apart.
        for (int frame = 0; frame < 20 * 60 && rocket->Action()->Type() != GameActions::GameActionType::Stun;
             ++frame) {
            match.Step();
        }
        ASSERT_EQ(rocket->Action()->Type(), GameActions::GameActionType::Stun) << "it fell in the storm";
        match.Run(0.25f);
        text = match.Save();
    }
    Played continued(ContinueDescription(text), text);
    int children = 0;
    // Counts children as they are added, so one that appeared and ended within the run would be
    // noticed; a count of those still flying would miss it.
    const auto watch = continued.scene->Resolve<Storage<Rockets::Offenders::IOffender>>()->Added().Subscribe(
        [&](const std::shared_ptr<Rockets::Offenders::IOffender>& o) {
            children += o->OffenderData().Type() == WeaponType::IRBM_CHILD ? 1 : 0;
        });
    ASSERT_EQ(continued.Flying(WeaponType::IRBM), 1u);
    continued.Run(2.5f);
    EXPECT_EQ(continued.Flying(WeaponType::IRBM), 0u) << "it has fallen";
    EXPECT_EQ(children, 0);
    EXPECT_EQ(continued.Flying(WeaponType::IRBM_CHILD), 0u);
}

// Continued with the infiltrator on its way home and its pod on the ground: no second pod is
// dropped, and the pod still takes its country.
TEST(SavedSuperweapons, AContinuedPodStillConquersAndTheAircraftHomeDropsNoOther) {
    std::string text;
    int target = -1;
    {
        Played match(NewMatchDescription(1, 2));
        for (const auto& nation : match.Power(2)->Nations()) {
            // Fires once for each nation that is not the capital. The later checks for one
            // aircraft and one pod hold only if there is a single such nation.
            if (!nation->IsCapital()) {
                target = nation->GraphId();
                match.Fire(WeaponType::Infiltrators, 0, nation->Country()->Position());
            }
        }
        ASSERT_NE(target, -1);
        // Quarter-second runs notice the pod soon after it lands. The extra second then leaves it
        // on the ground with its delay still running.
        while (match.Pods() == 0) {
            match.Run(0.25f);
        }
        match.Run(1.0f);
        ASSERT_EQ(match.Flying(WeaponType::Infiltrators), 1u) << "on its way home";
        text = match.Save();
    }
    Played continued(ContinueDescription(text), text);
    EXPECT_EQ(continued.Pods(), 1u);
    const auto nations = continued.scene->Resolve<Nations::INationsController>();
    // The country is still its old owner's right after loading, which shows that the take-over
    // below is the work of the continued pod.
    EXPECT_EQ(nations->GetNationByCountryId(target)->Owner(),
              continued.Power(2)->StaticData()->SuperpowerId());
    continued.Run(6.0f);
    ASSERT_TRUE(nations->GetNationByCountryId(target));
    EXPECT_EQ(nations->GetNationByCountryId(target)->Owner(),
              continued.Power(0)->StaticData()->SuperpowerId());
    continued.Run(30.0f);
    EXPECT_EQ(continued.Pods(), 0u) << "no second pod";
    EXPECT_EQ(continued.Flying(WeaponType::Infiltrators), 0u) << "home";
}

// The saved match with the nation of every saved fire replaced by an id no record has. The fires
// are the last saved kind of 8-byte records; only the grudges (16 bytes each) follow them.
std::string WithFiresOfAGoneNation(const std::string& text) {
    namespace Bytes = Quor::MVRP::Serialization::Bytes;
    // Walks the saved bytes from block to block and changes the last block whose first record is 8
    // bytes long. The text must be a save that decodes, because the result is used without a
    // check.
    auto bytes = *Serialization::Base64::Decode(text);
    // The blocks begin after 17 bytes and a list of 20-byte entries whose number stands at byte
    // 13: with 2 entries, at byte 57.
    std::size_t at = 17 + 20 * static_cast<std::size_t>(Bytes::IntAt(bytes, 13));
    // The end of the bytes stands for no block found, as no block can start there.
    std::size_t lastBlock = bytes.size();
    while (at < bytes.size()) {
        const std::int32_t count = Bytes::IntAt(bytes, at + 4);
        // A block has an 8-byte head with its record count in the second half, and each record has
        // such a head with its length. The count is tested first, because in an empty block this
        // place would belong to the next one.
        if (count > 0 && Bytes::IntAt(bytes, at + 8 + 4) == 8) {
            lastBlock = at;
        }
        at += 8;
        for (std::int32_t i = 0; i < count; ++i) {
            // Steps over a record by its stored length, so kinds of other sizes need no knowledge
            // here: a block of two 8-byte records takes 8 + 2 * 16 = 40 bytes.
            at += 8 + static_cast<std::size_t>(Bytes::IntAt(bytes, at + 4));
        }
    }
    if (lastBlock == bytes.size()) {
        return std::string();
    }
    const std::int32_t fires = Bytes::IntAt(bytes, lastBlock + 4);
    std::size_t record = lastBlock + 8;
    for (std::int32_t i = 0; i < fires; ++i) {
        // "BurningAction", then "Nation".
        const std::size_t nation = record + 8 + 4;
        Bytes::SetIntAt(bytes, nation, 0x7fff0000);
        record += 8 + static_cast<std::size_t>(Bytes::IntAt(bytes, record + 4));
    }
    // An empty text tells the caller that nothing was changed; the test asserts against it before
    // loading.
    return fires > 0 ? Serialization::Base64::Encode(bytes) : std::string();
}

// A saved fire of a nation the match does not hold is refused with the rest of the load.
TEST(SavedSuperweapons, AFireOfANationTheSaveDoesNotHoldRefusesTheLoad) {
    std::string text;
    {
        Played match(NewMatchDescription(1, 2));
        // Sets the fire directly, so the test needs no weapon and no rockets in the silos, and
        // exactly one fire is saved.
        match.scene->Resolve<Superweapons::NationFire::INationsFireController>()->SetNationsOnFire(
            {match.Power(1)->Capital()->GraphId()});
        ASSERT_EQ(match.Fires(), 1u);
        text = WithFiresOfAGoneNation(match.Save());
    }
    ASSERT_FALSE(text.empty());
    CapturingLog log;
    Played continued(ContinueDescription(text), text);
    // The save was put aside as a whole, and the match that started instead holds nothing of it,
    // not even the fire.
    EXPECT_EQ(continued.files->keptAside, std::vector<std::string>{"GameSave"});
    EXPECT_EQ(continued.Fires(), 0u);
}

// The local superpower's dome over player 1's capital, with a rocket of player 1 sent through it
// now and then; only the dome's own interceptors are counted.
struct DomeMatch {
    // The callback holds this object's address, so a DomeMatch must stay where it was made and end
    // before its match. It counts interceptors added from now on, not those already flying.
    explicit DomeMatch(Played& played) : match(played) {
        center = match.Power(1)->Capital()->Country()->Position();
        watch = match.scene->Resolve<Storage<Rockets::Defenders::IDefender>>()->Added().Subscribe(
            [this](const std::shared_ptr<Rockets::Defenders::IDefender>& d) {
                shots += d->StaticData().Type() == WeaponType::IronDome_CHILD ? 1 : 0;
            });
    }
    std::size_t Domes() {
        return match.scene->Resolve<Storage<Superweapons::IronDome::IIronDome>>()->Entities().size();
    }
    // From 3 degrees before the dome's centre, 60 degrees on in 20 s.
    void SendRocket() {
        // Turning about this axis carries the centre along a great circle through the poles. The
        // centre must not lie on the y axis itself, where the cross product is zero and has no
        // direction.
        const glm::vec3 axis = glm::normalize(glm::cross(center, glm::vec3(0.0f, 1.0f, 0.0f)));
        Rockets::Offenders::LaunchData launch;
        // The path covers 63 degrees in 20 s, so at an even pace the rocket is over the centre
        // after about 0.95 s. That is why a run of 1 s is enough for the dome to meet it.
        launch.Start = glm::angleAxis(glm::radians(-3.0f), axis) * center;
        launch.Destination = glm::angleAxis(glm::radians(60.0f), axis) * center;
        launch.SuperpowerId = match.Power(1)->StaticData()->SuperpowerId();
        launch.OffenderData =
            &match.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(WeaponType::Tsar);
        launch.CrashState = GameActions::GameActionState::Completed;
        launch.Actions = {{launch.SuperpowerId, 20.0f, GameActions::GameActionType::Attack}};
        match.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->Launch(launch);
    }

    Played& match;
    glm::vec3 center{0.0f};
    int shots = 0;
    // Declared last and so destroyed first, while the counter it writes to still exists.
    Quor::Reactive::Subscription watch;
};

// A dome saved while it unfolds, fires and folds continues and saves the same bytes each time.
TEST(SavedSuperweapons, ADomeSavedInEachOfItsStepsContinuesWithTheSameBytes) {
    Played match(NewMatchDescription(1, 2));
    DomeMatch dome(match);
    match.Fire(WeaponType::IronDome, 0, dome.center);
    dome.SendRocket();
    const auto action = match.scene->Resolve<Storage<Superweapons::IronDome::IIronDome>>()
                            ->Entities()
                            .front()
                            ->AreaOfEffect()
                            ->Action();
    // Each moment is paired with the inner action that should be running then: 0 unfolds, 1 fires
    // and 2 folds.
    const struct {
        float at;
        std::size_t step;
    } saves[] = {{1.0f, 0}, {20.0f, 1}, {47.0f, 2}};
    float clock = 0.0f;
    for (const auto& save : saves) {
        match.Run(save.at - clock);
        clock = save.at;
        SCOPED_TRACE(save.at);
        ASSERT_EQ(dome.Domes(), 1u);
        // Makes sure the save falls in the intended step; otherwise a change of the dome's times
        // could leave a step untested.
        ASSERT_TRUE(action->InnerActions()[save.step]->IsActive());
        EXPECT_EQ(ContinueFault(match.Save()), "");
    }
    EXPECT_GT(dome.shots, 0);
}

// Continued during its Spawn step, a dome fires as before and stops when the step ends: a
// rocket coming in while it folds is not shot at.
TEST(SavedSuperweapons, ADomeContinuedDuringItsSpawnStepStopsFiringWhenTheStepEnds) {
    std::string text;
    {
        Played match(NewMatchDescription(1, 2));
        DomeMatch dome(match);
        match.Fire(WeaponType::IronDome, 0, dome.center);
        match.Run(30.0f);
        text = match.Save();
    }
    Played continued(ContinueDescription(text), text);
    // Made on the continued match, so its count starts at 0 and holds only shots fired after
    // loading.
    DomeMatch dome(continued);
    ASSERT_EQ(dome.Domes(), 1u);
    dome.SendRocket();
    continued.Run(1.0f);
    EXPECT_GT(dome.shots, 0) << "the continued dome fires";
    const auto fold = continued.scene->Resolve<Storage<Superweapons::IronDome::IIronDome>>()
                          ->Entities()
                          .front()
                          ->AreaOfEffect()
                          ->Action()
                          ->WhenType(GameActions::GameActionType::Deconstruct);
    ASSERT_TRUE(fold);
    // Steps by single frames to stop as soon as the fold begins, leaving the rocket sent next to
    // fly in during the fold. At most 30 s are waited.
    for (int frame = 0; frame < 30 * 60 && !fold->IsActive(); ++frame) {
        continued.Step();
    }
    ASSERT_TRUE(fold->IsActive());
    // Drops the shots fired since loading. The rocket and the 1 s run that follow are the same as
    // before, so only the dome's step differs between the two counts.
    dome.shots = 0;
    dome.SendRocket();
    continued.Run(1.0f);
    EXPECT_EQ(dome.shots, 0) << "fired while folding";
}

}  // namespace
}  // namespace Quorvel::Testing
