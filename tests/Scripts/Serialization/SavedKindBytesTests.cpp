// One record of every saved kind of a match, held to the bytes its saved layout gives. The
// expected bytes are spelled out entry by entry from the layouts, with a value of its own in
// every entry, so a changed order, width or encoding of any entry shows here.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Bots/Grudges/IGrudge.h"
#include "Cities/CityModel.h"
#include "Countries/CountryModel.h"
#include "Data/DataRepositoryInstaller.h"
#include "Easings/Easing.h"
#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/GameSessionDescriptionExtensions.h"
#include "GameActions/GameActionModel.h"
#include "GameActions/PseudoGameAction.h"
#include "Nations/NationModel.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/ResearchJobModel.h"
#include "Research/SuperpowerResearchModel.h"
#include "Rockets/AreaOfEffect/AreaOfEffectModel.h"
#include "Rockets/DefenderData.h"
#include "Rockets/Defenders/DefenderModel.h"
#include "Rockets/OffenderData.h"
#include "Rockets/Offenders/OffenderModel.h"
#include "Rockets/Offenders/OffendersHitHistoryModel.h"
#include "Superpowers/Abilities/AbilityModel.h"
#include "Superpowers/Abilities/SuperpowerAbilitiesModel.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowerModel.h"
#include "mvrp/Serialization/Serializer.h"

namespace {

using namespace Quorvel;
namespace MS = Quor::MVRP::Serialization;
using GameActions::GameActionModel;
using GameActions::GameActionState;
using GameActions::GameActionType;
using MS::ByteBuffer;
using Rockets::WeaponType;

// Expected bytes, written from the layouts: little-endian 32-bit words, a float by its bits,
// one byte per flag, a text as its byte count and its UTF-8 bytes.
struct Golden {
    // The methods below append here and return the same object, so a chain of calls reads as the
    // saved layout from first entry to last. No padding or alignment is added between entries:
    // after a one-byte flag the next word starts at an odd offset.
    ByteBuffer bytes;

    Golden& Int(std::int32_t value) {
        // Going through the unsigned type keeps the bit pattern of negative values, so -1 becomes
        // four FF bytes.
        const auto word = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            // The narrowing cast keeps the lowest eight bits of the shifted word, so the low byte
            // goes out first: 0x01020304 gives 04 03 02 01, whatever the byte order of the machine
            // running the test.
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
        }
        return *this;
    }
    // The bits are copied, not converted: 1.0f is 0x3F800000 and gives 00 00 80 3F. The comparison
    // is therefore exact, with no tolerance, and even 0.0f and -0.0f would count as different.
    Golden& Float(float value) { return Int(std::bit_cast<std::int32_t>(value)); }
    Golden& Bool(bool value) {
        bytes.push_back(value ? 1 : 0);
        return *this;
    }
    Golden& Vector(glm::vec3 v) { return Float(v.x).Float(v.y).Float(v.z); }
    Golden& Text(std::string_view text) {
        // The count is in bytes, not characters, and no terminator follows the text. "ICBM" gives
        // 04 00 00 00 49 43 42 4D; an empty text would be the four zero bytes of its count alone.
        Int(static_cast<std::int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A path: its kind, its point count, then each point.
    Golden& Path(std::int32_t kind, const std::vector<glm::vec3>& points) {
        Int(kind).Int(static_cast<std::int32_t>(points.size()));
        for (const auto& p : points) {
            Vector(p);
        }
        return *this;
    }
    // A reference list: the count, then each id.
    Golden& Ids(const std::vector<std::int32_t>& ids) {
        // An empty list still writes its count, four zero bytes, so the entry never vanishes from
        // the record.
        Int(static_cast<std::int32_t>(ids.size()));
        for (const auto id : ids) {
            Int(id);
        }
        return *this;
    }
    Golden& Raw(const ByteBuffer& more) {
        // No length is written here; a caller that needs one has to put it in front itself, as
        // Record does.
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
};

// A model record: the id, the patch length, the patch.
ByteBuffer Record(std::int32_t id, const Golden& patch) {
    // The length is taken from the expected patch, so an entry of the wrong width shows twice: at
    // its own place and in the second word of the record. For the city below the patch is 4 + 1 =
    // 5 bytes, and the record is 26 02 00 00, 05 00 00 00, 09 00 00 00, 01. The chains passed in
    // are references to a temporary Golden that lives until the end of the calling statement, so
    // its bytes are copied out here and must not be kept by reference.
    Golden record;
    record.Int(id).Int(static_cast<std::int32_t>(patch.bytes.size())).Raw(patch.bytes);
    return record.bytes;
}

// The buffer starts empty, so the result holds what this one call wrote and nothing from another
// case.
ByteBuffer Written(MS::ISerializableModel& model) {
    ByteBuffer buffer;
    MS::Serializer::Serialize(model, buffer, nullptr);
    return buffer;
}

std::string Hex(const ByteBuffer& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two spaces set off groups of four bytes, counted from the start of the buffer; the i > 0
        // test keeps the extra space from the very first byte. The groups match 32-bit entries
        // until the first flag or uneven text, after which they drift: a word following one flag
        // is split over two groups.
        text += fmt::format("{}{:02X}", i % 4 == 0 && i > 0 ? "  " : " ", bytes[i]);
    }
    return text;
}

// The grudge kind of the computer opponents, as a superpower refers to it.
class Grudge final : public MS::SerializableModel<Grudge, Bots::Grudges::IGrudge> {
public:
    explicit Grudge(int id) : SerializableModel(id) { RegisterDataStreams({}); }
    std::shared_ptr<Superpowers::ISuperpower> Self() const override { return nullptr; }
    int OpponentId() const override { return 0; }
    float DamageLaunched() const override { return 0.0f; }
    float DamageDealt() const override { return 0.0f; }
    void OnRocketHit(const Rockets::Offenders::IOffender&) override {}
};

// The Dravel strike's load progress while its time cooldown runs.
class LoadProgress final : public GameActions::PseudoGameAction,
                           public Superpowers::Abilities::IDravelLoadProgress {
public:
    // The wrapped cooldown is a separate action with an id of its own. The container's expected
    // record names that inner action, so the two must stay distinct for the case to prove
    // anything.
    explicit LoadProgress(std::shared_ptr<GameActions::IGameAction> timeCooldown)
        : PseudoGameAction(5, 1.0f, true, GameActionState::Started), timeCooldown_(std::move(timeCooldown)) {}
    float Duration() const override { return 1.0f; }
    GameActionType Type() const override { return GameActionType::Cooldown; }
    float Progress() const override { return 0.5f; }
    void SetProgress(float) override {}
    // Gives access to the wrapped action; 455, the id expected in the abilities container's
    // record, belongs to what is returned here.
    std::shared_ptr<GameActions::IGameAction> FixedTimeCooldown() const override { return timeCooldown_; }
    void ResetCooldown(std::shared_ptr<GameActions::IGameAction> cooldown) override {
        timeCooldown_ = std::move(cooldown);
    }

private:
    // Shared ownership keeps the wrapped action alive: the caller creates it as a temporary and
    // holds no pointer to it afterwards.
    std::shared_ptr<GameActions::IGameAction> timeCooldown_;
};

// Makes an action for other models to refer to. Their records hold its id and nothing else of it,
// so the fixed owner 5, duration 10 and type do not reach any expected bytes, and callers need to
// choose just an id that no other entry of their record shares.
std::shared_ptr<GameActionModel> Action(int id) {
    return std::make_shared<GameActionModel>(id, 5, 10.0f, GameActionType::Attack);
}

// Both sides are finished byte buffers, so the models behind them can be destroyed at the end of
// their block, before anything is compared. The kind labels a failure and has to be a string that
// outlives the case, such as a literal.
struct Case {
    const char* kind;
    ByteBuffer written;
    ByteBuffer expected;
};

// Each block builds a model, serializes it and states the expected record by hand. The offender
// and the country are declared outside the blocks because a later case refers to them: the
// defender targets the offender, and the nation belongs to the country. Those two must stay ahead
// of their users.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // The nine components of the three points all differ and include negative and fractional
    // values, so a swapped axis or a swapped point changes the bytes.
    const glm::vec3 a(1.0f, 2.0f, 3.0f);
    const glm::vec3 b(-4.0f, 0.5f, 6.25f);
    const glm::vec3 c(0.125f, -7.0f, 8.5f);

    {  // game action: a paused composite of two steps that keeps its owner
        // The steps are built as children, with the last argument true, while the composite passes
        // false and expects IsChild as 0. Their durations of 12 and 18 add up to the composite's
        // 30.
        auto first = std::make_shared<GameActionModel>(311, 7, 12.0f, GameActionType::Construct,
                                                       GameActions::GameActionList{}, true);
        auto second = std::make_shared<GameActionModel>(312, 7, 18.0f, GameActionType::Cooldown,
                                                        GameActions::GameActionList{}, true);
        GameActionModel action(310, 7, 30.0f, GameActionType::Composite, {first, second}, false);
        action.SetSpeedMultiplier(1.5f);
        action.SetProgress(0.25f);
        // Pausing is expected to change the state to 3 and leave IsActive true, so the two entries
        // are checked as independent of each other.
        action.Pause(true);
        // The steps appear as ids, not as nested records. The patch comes to 42 bytes: five words
        // (20), a flag (1), the list (4 + 8), the index (4), a flag (1) and the owner (4).
        cases.push_back({"game action", Written(action),
                         Record(310, Golden()
                                         .Float(30.0f)     // Duration
                                         .Float(1.5f)      // SpeedMultiplier
                                         .Float(0.25f)     // Progress
                                         .Int(2048)        // Type: Composite
                                         .Int(3)           // State: Paused
                                         .Bool(false)      // IsChild
                                         .Ids({311, 312})  // InnerActions
                                         .Int(0)           // _currentIndex
                                         .Bool(true)       // IsActive
                                         .Int(7))});       // Owner, kept after the nine others
    }
    {  // superpower
        auto capital = std::make_shared<Nations::NationModel>(402);
        auto other = std::make_shared<Nations::NationModel>(401);
        auto abilities = std::make_shared<Superpowers::Abilities::SuperpowerAbilitiesModel>(420, 5);
        Superpowers::SuperpowerModel power(400, std::make_shared<Superpowers::SuperpowerData>(5),
                                           {WeaponType::Trident, WeaponType::KaliStorm});
        // The capital is the second nation in the list, so an entry that wrote the first nation in
        // its place would give 401 and not the expected 402.
        power.SetNations({other, capital});
        power.SetCapital(capital);
        power.SetIsAlive(false);
        // Capacity and the three levels are neighbouring words of the same width, so they get four
        // different values; equal ones would hide a swap.
        power.SetSiloCapacity(7);
        power.SetCruiseLevel(1);
        power.SetIRBMLevel(2);
        power.SetICBMLevel(3);
        power.Grudges().Add(std::make_shared<Grudge>(430));
        power.SetAbilities(abilities);
        // One effect per value type puts a single entry in each of the three maps, which keeps the
        // expected bytes free of any map iteration order. The explicit template argument picks the
        // type, so it must be stated for the value to land in the intended map.
        power.Effects().Set<float>("MenuTimescale", 0.5f);
        power.Effects().Set<std::int32_t>("ICBM", 2);
        power.Effects().Set<bool>("FogOfWar", true);
        // Nations and grudges carry a count, but the closing superweapons are a fixed pair without
        // one. Each effect map has its own count, so an empty map would still take four bytes.
        cases.push_back({"superpower", Written(power),
                         Record(400, Golden()
                                         .Int(5)           // StaticData: the catalogue id
                                         .Ids({401, 402})  // Nations
                                         .Int(402)         // Capital
                                         .Bool(false)      // IsAlive
                                         .Int(7)           // SiloCapacity
                                         .Int(1)           // CruiseLevel
                                         .Int(2)           // IRBMLevel
                                         .Int(3)           // ICBMLevel
                                         .Ids({430})       // Grudges
                                         .Int(420)         // Abilities
                                         // Effects: the float, int and bool maps
                                         .Int(1)
                                         .Text("MenuTimescale")
                                         .Float(0.5f)
                                         .Int(1)
                                         .Text("ICBM")
                                         .Int(2)
                                         .Int(1)
                                         .Text("FogOfWar")
                                         .Bool(true)
                                         .Int(200)      // Superweapons: Trident,
                                         .Int(208))});  // Kali storm
    }
    {  // ability
        Superpowers::Abilities::AbilityModel ability(440, 5);
        // The cooldown is saved as a reference, its id 441 or B9 01 00 00, not as the action's own
        // entries.
        ability.SetCooldown(Action(441));
        ability.SetState(Ability::State::AbilityState::Cooldown);
        cases.push_back({"ability", Written(ability),
                         Record(440, Golden()
                                         .Int(5)      // Owner
                                         .Int(441)    // Cooldown
                                         .Int(6))});  // State: Cooldown
    }
    {  // abilities container: the Dravel strike's time cooldown is saved, not the strike
        auto dravel = std::make_shared<Superpowers::Abilities::AbilityModel>(450, 5);
        // The load progress stands between the strike and the real cooldown, so three ids could be
        // mistaken for the saved one: the strike's 450, the wrapper's and the wrapped action's.
        // The record expects the last, 455.
        dravel->SetCooldown(std::make_shared<LoadProgress>(Action(455)));
        Superpowers::Abilities::SuperpowerAbilitiesModel abilities(460, 5);
        // The arguments are the strike, the scan and the two superweapons, in that order. The
        // strike comes first here but has no entry of its own in the record; its cooldown comes
        // last there.
        abilities.Initialize(dravel, std::make_shared<Superpowers::Abilities::AbilityModel>(451, 5),
                             std::make_shared<Superpowers::Abilities::AbilityModel>(452, 5),
                             std::make_shared<Superpowers::Abilities::AbilityModel>(453, 5));
        cases.push_back({"abilities container", Written(abilities),
                         Record(460, Golden()
                                         .Int(5)        // SuperpowerId
                                         .Int(451)      // Scan
                                         .Int(452)      // Superweapon1
                                         .Int(453)      // Superweapon2
                                         .Int(455))});  // Cooldown: the running time cooldown
    }
    {  // research job
        // The name makes this record's length vary: seven bytes of text give a patch of 4 + 4 + 7
        // + 4 = 19 bytes, and the owner's word after it starts at an uneven offset.
        Research::ResearchJobModel job(470, Action(471), "09_TN_3", 5);
        cases.push_back({"research job", Written(job),
                         Record(470, Golden()
                                         .Int(471)         // Action
                                         .Text("09_TN_3")  // ResearchName
                                         .Int(5))});       // SuperpowerId
    }
    {  // research model: four nodes, the first and the third researched
        // The tables are given as text in memory, so the case does not depend on the game's data
        // files or change with them. The effects table has a header and no rows. In the research
        // table B requires A and D requires C, while A and C require nothing.
        const auto tables = Data::DataRepositoryInstaller(
                                {Data::TextAsset{"Effects", "Id,Key,Type,Value\n"},
                                 Data::TextAsset{"Research",
                                                 "Id,Desc,Tree,Level,ButtonId,Requirement,Offense,Defense,"
                                                 "Production\n"
                                                 "A,A,Missile,1,0,,0,0,0\n"
                                                 "B,B,Missile,2,1,A,0,0,0\n"
                                                 "C,C,Nation,1,2,,0,0,0\n"
                                                 "D,D,Nation,2,3,C,0,0,0\n"}})
                                .Initialize();
        auto library = std::make_shared<Research::Data::ResearchLibrary>(*tables);
        // Indexes 0 and 2 are marked so that the flags alternate, which shows a shifted or
        // reversed list: reversed, they would read false, true, false, true. The marks are set on
        // the library before the research model is built on it.
        library->Nodes()[0]->IsResearched().SetValue(true);
        library->Nodes()[2]->IsResearched().SetValue(true);
        Research::SuperpowerResearchModel research(480, 5, library);
        // Flags are matched to nodes by position, with no node id in the record, so the meaning of
        // the saved bytes depends on the order of the nodes in the library.
        cases.push_back({"research model", Written(research),
                         Record(480, Golden()
                                         .Int(5)  // SuperpowerId
                                         // Subjects: the node count, one flag per node
                                         .Int(4)
                                         .Bool(true)
                                         .Bool(false)
                                         .Bool(true)
                                         .Bool(false))});
    }
    auto offender = [&] {
        // The initialization data takes the address of this row, and the offender outlives the
        // lambda to serve as the defender's target. Static storage keeps that address valid; a
        // plain local would leave it dangling. The inner lambda fills the values first, so the row
        // itself can be const.
        static const Rockets::OffenderData row([] {
            Rockets::OffenderData::Values values;
            values.Type = WeaponType::ICBM;
            values.HitPoints = 3.0f;
            return values;
        }());
        Rockets::Offenders::OffenderInitializationData data;
        data.Origin = a;
        data.Destination = b;
        // The control point c goes between the two ends, and the saved path lists the points in
        // that same order: start, control, end.
        data.Trajectory.SetupQuadraticBezier(a, c, b);
        data.Action = Action(491);
        data.OwnerId = 4;
        data.OffenderData = &row;
        data.Level = 2;
        // Key 17 comes before 9 on purpose of the check: the record expects the order given here,
        // so a container or writer that sorted by key would put 9 first and fail.
        data.DamageDistribution = {{17, 5}, {9, 2}};
        return std::make_shared<Rockets::Offenders::OffenderModel>(490, 2.5f, data);
    }();
    // The hit points are the offender's current 2.5, not the 3.0 of its data row, and the row
    // itself is reduced to its weapon type. Owner 4 differs from the action's owner 5, so the two
    // cannot be confused.
    cases.push_back({"offender", Written(*offender),
                     Record(490, Golden()
                                     .Vector(a)           // Origin
                                     .Vector(b)           // Destination
                                     .Path(4, {a, c, b})  // Trajectory: a quadratic curve
                                     .Float(2.5f)         // HitPoints
                                     .Int(491)            // Action
                                     .Int(4)              // OwnerId
                                     .Int(3)              // OffenderData: ICBM
                                     .Int(2)              // Level
                                     .Int(2)              // DamageDistribution: two countries
                                     .Int(17)
                                     .Int(5)
                                     .Int(9)
                                     .Int(2))});
    {  // defender
        static const Rockets::DefenderData row([] {
            Rockets::DefenderData::Values values;
            values.Type = WeaponType::IRBM;
            return values;
        }());
        Rockets::Defenders::DefenderInitializationData data;
        data.Origin = c;
        data.InterceptionPoint = a;
        data.Trajectory.SetupLinear(c, a);
        // The target is a complete offender, yet the record expects its id 490 alone.
        data.Target = offender;
        data.Action = Action(501);
        // As with the offender, the address of the static row is passed and the record holds the
        // row's weapon type, here 2, in its place.
        data.StaticData = &row;
        data.Level = 1;
        Rockets::Defenders::DefenderModel defender(500, data);
        cases.push_back({"defender", Written(defender),
                         Record(500, Golden()
                                         .Vector(c)        // Origin
                                         .Vector(a)        // InterceptionPoint
                                         .Path(1, {c, a})  // Trajectory: a straight line
                                         .Int(490)         // Target
                                         .Int(501)         // Action
                                         .Int(1)           // Level
                                         .Int(2))});       // StaticData: IRBM
    }
    {  // area of effect
        // The constructor takes the center before the radius, while the record has the radius
        // first. The type is a separate enumeration from the weapon types: Kali storm is 1 here
        // and 208 among a superpower's superweapons.
        Rockets::AreaOfEffect::AreaOfEffectModel area(
            510, 6, Rockets::AreaOfEffect::AreaOfEffectType::KaliStorm, b, 12.5f, Action(511));
        cases.push_back({"area of effect", Written(area),
                         Record(510, Golden()
                                         .Int(6)        // Owner
                                         .Int(1)        // Type: Kali storm
                                         .Float(12.5f)  // AngleRadius
                                         .Vector(b)     // Center
                                         .Int(511))});  // Action
    }
    {  // hit history
        Rockets::Offenders::OffendersHitHistoryModel history(520);
        // The last member differs between the two impacts, but the expected bytes have no entry
        // for it: an impact takes 16 bytes, a point and a radius.
        history.HitHistory().Add({a, 0.25f, false});
        history.HitHistory().Add({b, 0.75f, true});
        history.DirtyBombHits().Add({c, glm::vec2(30.0f, -45.0f), 1.5f});
        // The two lists follow each other, each with its own count, giving a patch of 4 + 2 x 16 +
        // 4 + 24 = 64 bytes.
        cases.push_back({"hit history", Written(history),
                         Record(520, Golden()
                                         .Int(2)  // HitHistory: point and radius of each impact
                                         .Vector(a)
                                         .Float(0.25f)
                                         .Vector(b)
                                         .Float(0.75f)
                                         .Int(1)  // DirtyBombHits: position, two angles, scale
                                         .Vector(c)
                                         .Float(30.0f)
                                         .Float(-45.0f)
                                         .Float(1.5f))});
    }
    auto country = std::make_shared<Countries::CountryModel>(530, 17, a, 40.0f);
    {  // country: stunned after it was a nation
        country->SetHitPoints(12.5f);
        country->SetWasDestroyed(true);
        // The order of these two calls matters: the record expects the later state, 4, as State
        // and the one before it, 1, as LastState.
        country->SetState(Countries::CountryState::Nation);
        country->SetState(Countries::CountryState::Cobalt);
        country->SetStunAction(Action(531));
        cases.push_back({"country", Written(*country),
                         Record(530, Golden()
                                         .Int(17)       // GraphId
                                         .Float(40.0f)  // MaxHitPoints
                                         .Float(12.5f)  // HitPoints
                                         .Bool(true)    // WasDestroyed
                                         .Bool(false)   // PermanentlyBlocked
                                         .Int(4)        // State: Cobalt
                                         .Int(1)        // LastState: Nation
                                         .Int(531))});  // StunAction
    }
    {  // nation
        auto silos = std::make_shared<Nations::NationSilos>();
        // The running count gives every slot its own number: 1, 2, 3 for Cruise, 4, 5, 6 for IRBM
        // and 7, 8, 9 for ICBM. Swapping two weapon types or two counters would therefore show in
        // the bytes.
        int count = 1;
        for (const auto type : {WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM}) {
            // The silo has to be taken by reference; changing a copy would leave the shared silos
            // untouched.
            auto& silo = silos->GetRockets(type);
            silo.ModifyReadyCount(count++);
            silo.ModifyConstructionCount(count++);
            silo.ModifyDeconstructionCount(count++);
        }
        Nations::NationModel nation(540, country, silos, 5);
        nation._siloCapacity.SetValue(11);
        nation.SetActivity(Action(541));
        nation.SetStunSlowed(Action(542));
        // The silo counts are nine bare words with no count or weapon type in front, so a reader
        // can tell them apart by position alone. The country, although fully set up above, is just
        // its id 530.
        cases.push_back({"nation", Written(nation),
                         Record(540, Golden()
                                         .Int(530)  // Country
                                         // Silos: Cruise, IRBM, ICBM x ready, building, dismantling
                                         .Int(1)
                                         .Int(2)
                                         .Int(3)
                                         .Int(4)
                                         .Int(5)
                                         .Int(6)
                                         .Int(7)
                                         .Int(8)
                                         .Int(9)
                                         .Int(5)        // Owner
                                         .Int(11)       // SiloCapacity
                                         .Int(541)      // Activity
                                         .Int(542))});  // StunSlowed, kept after the five others
    }
    {  // city
        Cities::CityModel city(550, 9);
        city.SetIsDestroyed(true);
        cases.push_back({"city", Written(city),
                         Record(550, Golden()
                                         .Int(9)          // CityId
                                         .Bool(true))});  // IsDestroyed
    }
    {  // the match description, alone and with one opponent
        using Game::Session::GameSessionDescription;
        using Game::Session::GameSessionDescriptionExtensions;
        using Game::Session::RemotePlayerSetup;
        // The title, the list {1, 2} and the vector have no place in the expected bytes; they are
        // filled in here and left empty or zero in the second description.
        const GameSessionDescription alone(5, true, {}, "a saved match", {1, 2},
                                           {WeaponType::Trident, WeaponType::KaliStorm}, glm::vec3(1.0f));
        // These bytes have no id or patch length in front, so they are listed directly and not
        // built through Record. Without opponents the whole text of the description is 3 x 4 + 1 +
        // 4 = 17 bytes.
        cases.push_back({"match description, no opponent",
                         GameSessionDescriptionExtensions::GetDescriptionBytes(alone),
                         ByteBuffer{
                             0x05, 0x00, 0x00, 0x00,  // the selected superpower
                             0xC8, 0x00, 0x00, 0x00,  // its first superweapon: Trident (200)
                             0xD0, 0x00, 0x00, 0x00,  // its second: Kali storm (208)
                             0x01,                    // hardcore
                             0x00, 0x00, 0x00, 0x00,  // no opponent
                         }});
        // The personality roll has four different bytes, so its byte order is visible at once, and
        // the strategy roll lies one below the largest 32-bit signed value, so a narrower encoding
        // would lose part of it.
        const GameSessionDescription duel(
            12, false, {RemotePlayerSetup(3, WeaponType::Tsar, WeaponType::None, 0x01020304, 0x7FFFFFFE)},
            std::nullopt, {}, {WeaponType::None, WeaponType::SolarLaser}, glm::vec3(0.0f));
        // An absent superweapon keeps its slot as a zero word, so the entries after it do not
        // move. One opponent adds five words, which makes 17 + 20 = 37 bytes.
        cases.push_back({"match description, one opponent",
                         GameSessionDescriptionExtensions::GetDescriptionBytes(duel),
                         ByteBuffer{
                             0x0C, 0x00, 0x00, 0x00,  // the selected superpower
                             0x00, 0x00, 0x00, 0x00,  // no first superweapon
                             0xCB, 0x00, 0x00, 0x00,  // the second: solar laser (203)
                             0x00,                    // not hardcore
                             0x01, 0x00, 0x00, 0x00,  // one opponent:
                             0x03, 0x00, 0x00, 0x00,  // its superpower,
                             0xCE, 0x00, 0x00, 0x00,  // its superweapons, Tsar (206)
                             0x00, 0x00, 0x00, 0x00,  // and none,
                             0x04, 0x03, 0x02, 0x01,  // its personality roll
                             0xFE, 0xFF, 0xFF, 0x7F,  // and its strategy roll
                         }});
    }
    return cases;
}

TEST(SavedKindBytes, EveryKindWritesItsEntriesInTheirOrderAndEncodings) {
    // The whole list is built before the first comparison, so an exception while building any case
    // ends the test with nothing compared. The loop keeps the returned vector alive until it
    // finishes.
    for (const auto& c : Cases()) {
        // Comparing the vectors covers length as well as content. The expectation does not stop
        // the loop on a mismatch, so one run reports all the kinds that differ, each with both
        // buffers in hex for a side-by-side look.
        EXPECT_TRUE(c.written == c.expected)
            << c.kind << "\n  written:  " << Hex(c.written) << "\n  expected: " << Hex(c.expected);
    }
}

}  // namespace
