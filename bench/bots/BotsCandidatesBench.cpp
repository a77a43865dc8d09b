// Valuing every candidate action of one bot on the shipped globe mid-match: a busy seeded match of
// 12 superpowers played for two minutes and then left to itself for eight seconds, so that some
// nations are idle again while rockets are still in flight. Ours asks the bots' action factory for
// the expansions and constructions of each own nation, the attacks and the Dravel strike on every
// perceived enemy nation, the defences and the superweapon candidates. The floor does the same
// valuing over flat arrays of the same facts: the blast forecast over the damage points, the
// country and nation formulas before and after, the Dravel count over the range bands. It reads
// once what the commands would answer (which neighbours may be taken, which nation can intercept
// which rocket) and makes no aim points for the Dravel plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "BusyMatch.h"
#include "Data/StaticData.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Nations/NationSilos.h"
#include "Nations/NationsController.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "Rockets/WeaponTypeUtility.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "TileFloor.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"

namespace {

using namespace Quorvel;
using Bench::TileFloor::Figures;
using Rockets::WeaponType;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

// Both sides use this one constant: Get passes it to FromBusyMatch and Gather passes it to
// GatherTiles. If the two drifted apart, the factory and the floor would value different moments
// of the match and their counters could no longer be compared.
constexpr int Rest = 8;

template <class T>
std::shared_ptr<T> Get() {
    return Bench::FromBusyMatch<T, Rest>();
}

// The bot, perceiving the whole match once, with its own nations and its targets as the driver
// finds them from what it perceived.
struct Scene {
    std::shared_ptr<Bots::IBot> bot;
    std::vector<std::shared_ptr<Nations::INation>> own;
    std::vector<std::shared_ptr<Nations::INation>> targets;
};

// Built on the first call and then shared by both benchmarks, which call it before their timed
// loops, so the perceiving is not part of the measured time. The scene is held by a plain pointer
// and never deleted, so the references handed out stay valid until the process ends.
Scene& Beholder() {
    static Scene* scene = [] {
        auto* s = new Scene;
        s->bot = Get<Bots::BotsController>()->Bots().front();
        // Perceiving has to come before the two lists below, because both are read from the bot's
        // NationsPerception. Opponents come first and the bot itself last, the same order as in
        // the perception tick benchmark.
        for (const auto& power : Get<Storage<Superpowers::ISuperpower>>()->Entities()) {
            s->bot->PerceiveOpponent(power->StaticData()->SuperpowerId());
        }
        s->bot->PerceiveSelf();
        const int me = s->bot->SuperpowerId();
        for (const auto& nation : s->bot->Superpower()->Nations()) {
            // A nation without a perception entry is left out, as Gather later reads the entry of
            // every own nation with At and relies on it being there.
            if (nation && s->bot->NationsPerception().Find(nation->GraphId())) {
                s->own.push_back(nation);
            }
        }
        const auto nations = Get<Nations::NationsController>();
        for (const auto& [graphId, seen] : s->bot->NationsPerception()) {
            // A negative owner marks a tile that nobody holds. With me = 2, a perceived tile of
            // owner 5 becomes a target, while owners -1 and 2 are passed over.
            if (seen->Owner() >= 0 && seen->Owner() != me) {
                if (auto nation = nations->GetNationByCountryId(graphId)) {
                    s->targets.push_back(std::move(nation));
                }
            }
        }
        return s;
    }();
    return *scene;
}

// Every candidate of the bot; with `worth`, the sum of their Overall figures.
std::size_t ValueAll(Bots::Actions::BotPossibleActionFactory& actions,
                     Bots::Superweapons::SuperweaponActionsProvider& superweapons, float* worth) {
    auto& scene = Beholder();
    auto& bot = *scene.bot;
    std::size_t candidates = 0;
    // Adds the length of a candidate list to the count, and asks for Overall only when the caller
    // wants the sum. The timed loop passes null, so it pays for creating the candidates but not
    // for this extra pass over them.
    const auto count = [&](const auto& list) {
        candidates += list.size();
        if (worth) {
            for (const auto& candidate : list) {
                *worth += candidate->Overall();
            }
        }
    };
    for (const auto& nation : scene.own) {
        count(actions.Create(GameActions::GameActionType::Expand, bot, nation));
        count(actions.Create(GameActions::GameActionType::Construct, bot, nation));
    }
    for (const auto& target : scene.targets) {
        count(actions.CreateAttacks(bot, target, 0.0f));
        const auto strike = actions.CreateDravel(bot, *target);
        // The strike is a single object rather than a list, so it is counted by hand. It counts
        // once per target whatever its value, and the floor likewise adds one Dravel candidate per
        // target.
        ++candidates;
        if (worth) {
            *worth += strike->Overall();
        }
    }
    count(actions.CreateDefenses(bot));
    count(superweapons.GetAggressiveActions());
    count(superweapons.GetExpansionActions());
    return candidates;
}

void BM_ValueCandidates(benchmark::State& state) {
    auto& scene = Beholder();
    const auto actions = Get<Bots::Actions::BotPossibleActionFactory>();
    // The provider is created for this bot outside the loop, so its construction is not timed.
    const auto superweapons =
        Get<Bots::Superweapons::SuperweaponActionsProvider::Factory>()->Create(*scene.bot);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValueAll(*actions, *superweapons, nullptr));
    }
    float worth = 0.0f;
    // One more pass after the loop, untimed, collects the sum as well. The floor reports counters
    // of the same names, so a change to either side can be checked by comparing the number of
    // candidates and their total.
    state.counters["candidates"] = static_cast<double>(ValueAll(*actions, *superweapons, &worth));
    state.counters["overall_sum"] = worth;
    state.counters["targets"] = static_cast<double>(scene.targets.size());
}
BENCHMARK(BM_ValueCandidates)->Unit(benchmark::kMicrosecond);

// The facts the valuing reads, gathered once, in flat arrays.
struct Facts : Bench::TileFacts {
    int me = 0;
    float offensiveBias = 1.0f, defensiveBias = 1.0f, productionBias = 1.0f;
    float expansionTime = 1.0f;
    // Per tile.
    std::vector<Figures> countrySeen;  // the bot's country perception, where it has one
    // The damage points by country, with each country's cap: its centre and the angle, cosine and
    // sine of its extent.
    std::vector<int> pointStart;
    // Unit vectors, stored country after country: those of country c run from pointStart[c] up to,
    // but not including, pointStart[c + 1].
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> capCentre;
    std::vector<float> capExtent, capCos, capSin;
    // Per regular rocket type.
    std::array<float, 3> minRange{}, maxRange{}, impactRadius{}, buildTime{};
    // These index minRange, maxRange, impactRadius and buildTime as well as the ready counts of an
    // Own, so all of them must keep the order of RegularRockets.
    std::vector<int> available;  // indices into the regular types, as research allows
    struct Own {
        int tile = 0;
        glm::vec3 unit{};
        bool idle = false, canAttack = false;
        std::array<int, 3> ready{};
        int held = 0, capacity = 0;  // of its image: ready rockets only
        Figures seen;
        std::vector<int> expansions;           // neighbours its command may take, perceived
        std::vector<std::uint8_t> intercepts;  // per hostile rocket
    };
    std::vector<Own> own;
    struct Target {
        int tile = 0;
        glm::vec3 unit{};
        float worth = 0.0f;
    };
    std::vector<Target> targets;
    struct Hostile {
        bool stealth = false;
        // Pairs of a tile and the damage points the rocket is expected to deal there, copied from
        // its DamageDistribution.
        std::vector<std::pair<int, int>> forecast;
    };
    std::vector<Hostile> hostiles;
};

Figures SeenFigures(const Bots::Perception::INationValuePerception& p) {
    return {p.Offense(), p.Defense(), p.Production()};
}

Facts Gather() {
    auto& scene = Beholder();
    auto& bot = *scene.bot;
    const auto globe = Get<Globe::IGlobeInfo>();
    const std::size_t tiles = globe->Tiles().size();
    Facts f;
    // Fills just the inherited part of the facts through a reference to the base; the fields
    // declared in this struct are gathered below.
    static_cast<Bench::TileFacts&>(f) = Bench::GatherTiles<Rest>();
    f.me = bot.SuperpowerId();
    f.offensiveBias = bot.Personality().OffensiveBias();
    f.defensiveBias = bot.Personality().DefensiveBias();
    f.productionBias = bot.Personality().ProductionBias();
    f.expansionTime = Get<Data::StaticData>()->ExpansionTime();
    // Tiles the bot has no perception of keep zero figures. Run never reads those, since it looks
    // up countrySeen only for expansions, and a neighbour becomes an expansion only when it is
    // perceived.
    f.countrySeen.assign(tiles, Figures{});
    for (std::size_t t = 0; t < tiles; ++t) {
        if (const auto* seen = bot.CountriesPerception().Find(static_cast<int>(t))) {
            f.countrySeen[t] = SeenFigures(**seen);
        }
    }

    // The mesh lists its points in its own order, so they are first sorted into one list per
    // country and then laid end to end. CountryId is used directly as an index and must lie
    // between 0 and tiles - 1.
    std::vector<std::vector<glm::vec3>> byCountry(tiles);
    for (const auto& point : Get<Countries::DamageSystem::IDamagePointMesh>()->Points()) {
        byCountry[static_cast<std::size_t>(point.CountryId)].push_back(glm::normalize(
            Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions::ToCartesian(point.Position)));
    }
    for (const auto& list : byCountry) {
        // The start is noted before the points are appended, and a country without points still
        // gets one. Lists of 3, 0 and 2 points give the starts 0, 3, 3 and, with the closing entry
        // after the loop, 5.
        f.pointStart.push_back(static_cast<int>(f.points.size()));
        glm::vec3 sum(0.0f);
        for (const auto& unit : list) {
            sum += unit;
        }
        // Directions that cancel out, or an empty list, give a zero sum that cannot be normalized,
        // so a fixed axis stands in. For a country that has points the extent then stays at pi, a
        // cap over the whole sphere, so Blast never skips it.
        const glm::vec3 centre = glm::length(sum) > 0.0f ? glm::normalize(sum) : glm::vec3(1.0f, 0.0f, 0.0f);
        float extent = list.empty() ? 0.0f : std::numbers::pi_v<float>;
        if (!list.empty() && glm::length(sum) > 0.0f) {
            extent = 0.0f;
            for (const auto& unit : list) {
                // The extent is the angle from the centre to the farthest point. Rounding can push
                // the dot product of two unit vectors slightly past 1, where acos gives NaN, hence
                // the clamp.
                extent = std::max(extent, std::acos(std::clamp(glm::dot(unit, centre), -1.0f, 1.0f)));
            }
        }
        f.capCentre.push_back(centre);
        f.capExtent.push_back(extent);
        f.capCos.push_back(std::cos(extent));
        f.capSin.push_back(std::sin(extent));
        f.points.insert(f.points.end(), list.begin(), list.end());
    }
    f.pointStart.push_back(static_cast<int>(f.points.size()));

    const auto power = bot.Superpower();
    const auto offenders = Get<Rockets::IOffendersRepository>();
    const auto rockets = Get<Rockets::IRocketsRepository>();
    for (std::size_t i = 0; i < Rockets::WeaponTypeUtility::RegularRockets.size(); ++i) {
        const auto type = Rockets::WeaponTypeUtility::RegularRockets[i];
        const auto& row = offenders->GetOffenderData(type);
        f.minRange[i] = row.MinGlobeRange();
        f.maxRange[i] =
            row.MaxGlobeRangeAt(Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, type));
        f.impactRadius[i] = row.ImpactRadius();
        f.buildTime[i] = rockets->GetByType(type).BuildTimeAt(0);
    }
    const auto actions = Get<Bots::Actions::BotPossibleActionFactory>();
    // Refreshed for this bot right before the list is read, so that the types match its own
    // research.
    actions->RefreshAvailableRockets(bot);
    for (const auto type : actions->AvailableRockets()) {
        const auto& regular = Rockets::WeaponTypeUtility::RegularRockets;
        f.available.push_back(
            static_cast<int>(std::find(regular.begin(), regular.end(), type) - regular.begin()));
    }

    // Kept in step with f.hostiles: both are appended in the same pass, so position h means the
    // same rocket in each. The intercept flags of every own nation rely on this.
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> hostiles;
    for (const auto& rocket : Get<Storage<Rockets::Offenders::IOffender>>()->Entities()) {
        if (rocket->OwnerId() != f.me) {
            hostiles.push_back(rocket);
            f.hostiles.push_back(
                {Rockets::Offenders::OffenderExtensions::IsApproachingInStealth(*rocket),
                 {rocket->DamageDistribution().begin(), rocket->DamageDistribution().end()}});
        }
    }
    const auto images = Get<Bots::Perception::NationImaginaryState::Repository>();
    for (const auto& nation : scene.own) {
        Facts::Own o;
        o.tile = nation->GraphId();
        o.unit = glm::normalize(nation->Country()->Position());
        o.idle = !nation->Activity();
        o.canAttack = nation->AttackCommand() && nation->AttackCommand()->IsAvailable();
        const auto image = images->Create(*nation);
        for (std::size_t i = 0; i < o.ready.size(); ++i) {
            o.ready[i] = image->Silos()->GetRockets(Rockets::WeaponTypeUtility::RegularRockets[i]).Ready();
        }
        o.held = image->Silos()->Count();
        o.capacity = image->SiloCapacity();
        o.seen = SeenFigures(*bot.NationsPerception().At(o.tile));
        // The list stays empty for a nation that is busy or has no expand command, which is why
        // Run can walk it without testing idle again.
        if (const auto& expand = nation->ExpandCommand(); expand && o.idle) {
            for (const int n : globe->Graph()[o.tile]) {
                if (expand->CanExecute(n) && bot.CountriesPerception().Find(n)) {
                    o.expansions.push_back(n);
                }
            }
        }
        // One flag is stored for every hostile rocket, stealthy ones included. Leaving some out
        // would shift the positions by which Run looks the flags up.
        for (const auto& rocket : hostiles) {
            const auto& defend = nation->ManualDefendCommand();
            o.intercepts.push_back(defend && defend->CanExecute(rocket) ? 1 : 0);
        }
        f.own.push_back(std::move(o));
    }
    for (const auto& target : scene.targets) {
        f.targets.push_back({target->GraphId(), glm::normalize(target->Country()->Position()),
                             bot.NationsPerception().At(target->GraphId())->Overall()});
    }
    return f;
}

struct Floor {
    // Held by reference, so the facts must outlive the floor.
    const Facts& f;

    Figures Weighed(const Figures& x) const {
        return {x.offense * f.offensiveBias, x.defense * f.defensiveBias, x.production * f.productionBias};
    }
    // The beholder's neighbours of a tile: own nations, others' nations, countries.
    std::array<int, 3> Around(int tile) const {
        std::array<int, 3> around{};
        const auto t = static_cast<std::size_t>(tile);
        for (int i = f.adjacencyStart[t]; i < f.adjacencyStart[t + 1]; ++i) {
            const int o = f.owner[static_cast<std::size_t>(f.adjacency[static_cast<std::size_t>(i)])];
            // Counts by owner: slot 0 for the bot's tiles, 1 for other nations, 2 for tiles nobody
            // holds. With me = 2, neighbours owned by 2, -1, 5 and 2 give 2, 1, 1.
            ++around[o < 0 ? 2 : (o == f.me ? 0 : 1)];
        }
        return around;
    }
    // The hit points are a parameter, not read from the facts, so that a caller can value the same
    // tile before and after damage and subtract. Neighbours, chile and enRoute stay as gathered in
    // both calls.
    Figures CountryAt(int tile, float hitPoints) const {
        const auto t = static_cast<std::size_t>(tile);
        const auto around = Around(tile);
        const int tiles = f.adjacencyStart[t + 1] - f.adjacencyStart[t];
        return Weighed(Bench::TileFloor::Country(
            around[0], around[2],
            Bench::TileFloor::Common(tiles, around[1], hitPoints, f.chile[t], f.enRoute[t])));
    }
    static Figures Minus(const Figures& a, const Figures& b) {
        return {a.offense - b.offense, a.defense - b.defense, a.production - b.production};
    }
    static Figures Plus(const Figures& a, const Figures& b) {
        return {a.offense + b.offense, a.defense + b.defense, a.production + b.production};
    }
    static Figures Abs(const Figures& a) {
        return {std::fabs(a.offense), std::fabs(a.defense), std::fabs(a.production)};
    }
    static float Range(const glm::vec3& a, const glm::vec3& b) {
        // The angle between two unit vectors as a share of a half turn: 0 for the same spot, 0.5
        // for a quarter turn, 1 for opposite sides. It is compared with minRange and maxRange,
        // whereas the radius given to Blast is an angle in radians.
        return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) / std::numbers::pi_v<float>;
    }

    void Run(std::vector<Figures>& out, std::vector<float>& overall) const {
        // The two vectors run in parallel, one entry each per candidate. Clearing keeps their
        // capacity, so repeated runs reuse the memory.
        out.clear();
        overall.clear();
        const auto add = [&](const Figures& x, float sum) {
            out.push_back(x);
            overall.push_back(sum);
        };
        for (const auto& o : f.own) {
            for (const int n : o.expansions) {
                const auto& x = f.countrySeen[static_cast<std::size_t>(n)];
                add(x, (x.offense + x.defense + x.production) / f.expansionTime);
            }
            // Tested after the expansions on purpose: an idle nation with full silos can still
            // expand but has no room to construct. A busy nation gets neither, as its expansions
            // are empty.
            if (!o.idle || o.held == o.capacity) {
                continue;
            }
            const auto t = static_cast<std::size_t>(o.tile);
            const auto around = Around(o.tile);
            const int tiles = f.adjacencyStart[t + 1] - f.adjacencyStart[t];
            // Worked out once per nation, because adding a rocket changes none of its inputs.
            const float common =
                Bench::TileFloor::Common(tiles, around[1], f.hitPoints[t], f.chile[t], f.enRoute[t]);
            for (const int type : f.available) {
                // A fresh copy for each type, so that each construction is valued alone with one
                // more ready rocket. Ready counts of 1, 0, 2 become 1, 1, 2 for type 1, and the
                // next type starts from 1, 0, 2 again.
                auto ready = o.ready;
                ++ready[static_cast<std::size_t>(type)];
                const auto p = Weighed(Bench::TileFloor::Nation(around[0], around[2], common, ready[0],
                                                                ready[1], ready[2], o.capacity, 1.0f));
                const float b = f.buildTime[static_cast<std::size_t>(type)];
                const auto gain = Minus(p, o.seen);
                // The value is the gain over what the bot now sees, per unit of build time. A gain
                // of 4, 1 and 1 with a build time of 3 gives an overall of 2.
                add({gain.offense / b, gain.defense / b, gain.production / b},
                    (gain.offense + gain.defense + gain.production) / b);
            }
        }
        for (const auto& target : f.targets) {
            // A bit per rocket type already valued against this target. Two nations choosing the
            // same type would cause the same blast at the same centre, so the second is skipped.
            unsigned valued = 0;
            int used = 0;
            for (const auto& o : f.own) {
                if (!o.canAttack) {
                    continue;
                }
                const float range = Range(o.unit, target.unit);
                int chosen = -1;
                for (std::size_t i = 0; i < o.ready.size(); ++i) {
                    if (range < f.minRange[i] || range > f.maxRange[i]) {
                        continue;
                    }
                    // Added before any choice is made, so all ready rockets within their range
                    // band count towards the Dravel strike, including those of nations whose
                    // attack is skipped below. With 2 and 1 ready rockets in range at one nation
                    // and 3 at another, used is 6.
                    used += o.ready[i];
                    // Of the types in range with a rocket ready, the one with the shortest reach
                    // wins. For maximum ranges 0.2, 0.5 and 1.0 and a target at 0.3, type 1 is
                    // taken if it is ready, else type 2.
                    if (o.ready[i] > 0 &&
                        (chosen < 0 || f.maxRange[i] < f.maxRange[static_cast<std::size_t>(chosen)])) {
                        chosen = static_cast<int>(i);
                    }
                }
                if (chosen < 0 || (valued & (1u << chosen)) != 0) {
                    continue;
                }
                valued |= 1u << chosen;
                Figures loss;
                // A refused blast adds no candidate, yet its type stays marked as valued: the
                // result depends on target and radius alone, so another nation would be refused
                // too.
                if (Blast(target.unit, f.impactRadius[static_cast<std::size_t>(chosen)], loss)) {
                    add(Abs(loss),
                        std::fabs(loss.offense) + std::fabs(loss.defense) + std::fabs(loss.production));
                }
            }
            add({target.worth * static_cast<float>(used), 0.0f, 0.0f},
                target.worth * static_cast<float>(used));
        }
        // Each rocket's impact is computed once here and then paired with the nations able to
        // intercept it, instead of being recomputed per nation. The stored position h leads back
        // to the intercept flags.
        std::vector<std::pair<std::size_t, Figures>> impacts;
        for (std::size_t h = 0; h < f.hostiles.size(); ++h) {
            if (f.hostiles[h].stealth) {
                continue;
            }
            bool touched = false;
            Figures impact;
            for (const auto& [tile, points] : f.hostiles[h].forecast) {
                if (f.owner[static_cast<std::size_t>(tile)] != f.me) {
                    continue;
                }
                const float hp = f.hitPoints[static_cast<std::size_t>(tile)];
                // The absolute value is taken tile by tile before summing, so changes of opposite
                // sign do not cancel: -3 on one tile and +1 on another make 4, not 2.
                impact =
                    Plus(impact,
                         Abs(Minus(CountryAt(tile, hp - static_cast<float>(points)), CountryAt(tile, hp))));
                touched = true;
            }
            // Asks whether one of the bot's tiles is in the forecast, not whether the impact is
            // above zero.
            if (touched) {
                impacts.emplace_back(h, impact);
            }
        }
        for (const auto& o : f.own) {
            for (const auto& [h, impact] : impacts) {
                if (o.intercepts[h] != 0) {
                    add(impact, impact.offense + impact.defense + impact.production);
                }
            }
        }
    }

    // The loss of a blast of `radius` at `centre`; false when it reaches one of the bot's nations.
    bool Blast(const glm::vec3& centre, float radius, Figures& loss) const {
        const float cosR = std::cos(radius);
        const float sinR = std::sin(radius);
        for (std::size_t c = 0; c + 1 < f.pointStart.size(); ++c) {
            // Skips a country whose whole cap lies outside the blast. The right side is the cosine
            // of radius plus extent by the addition formula, so radius 0.1 and extent 0.2 rule out
            // centres more than 0.3 apart. From pi onwards the cosine rises again and the
            // comparison would mislead, hence the first condition. The small margin keeps rounding
            // from dropping a country on the edge.
            if (radius + f.capExtent[c] < std::numbers::pi_v<float> &&
                glm::dot(f.capCentre[c], centre) < cosR * f.capCos[c] - sinR * f.capSin[c] - 1e-4f) {
                continue;
            }
            int points = 0;
            for (int i = f.pointStart[c]; i < f.pointStart[c + 1]; ++i) {
                // A point is hit when its angle to the centre is at most the radius; comparing
                // cosines avoids an acos per point.
                points += glm::dot(f.points[static_cast<std::size_t>(i)], centre) >= cosR ? 1 : 0;
            }
            const int o = f.owner[c];
            if (points == 0 || o < 0) {
                continue;
            }
            // Gives up at the first own nation hit. The loss may be partly summed by then, so the
            // caller must ignore it when the result is false.
            if (o == f.me) {
                return false;
            }
            const int tile = static_cast<int>(c);
            const Figures before = CountryAt(tile, f.hitPoints[c]);
            const float after = f.hitPoints[c] - static_cast<float>(points);
            // A nation with no hit points left loses its whole present value; otherwise the change
            // between the two states is added. With 30 hit points, 10 damage points compare the
            // tile at 20 and at 30, while 30 damage points subtract everything.
            loss = after <= 0.0f ? Minus(loss, before) : Plus(loss, Minus(CountryAt(tile, after), before));
        }
        return true;
    }
};

void BM_ValueCandidates_Floor(benchmark::State& state) {
    const Facts facts = Gather();
    const Floor floor{facts};
    std::vector<Figures> candidates;
    std::vector<float> overall;
    // Reserved ahead of the loop so that growing the vectors does not weigh on the timing, up to
    // 4096 candidates.
    candidates.reserve(4096);
    overall.reserve(4096);
    for (auto _ : state) {
        floor.Run(candidates, overall);
        benchmark::DoNotOptimize(candidates.data());
        benchmark::DoNotOptimize(overall.data());
        benchmark::ClobberMemory();
    }
    // Run clears its output first, so after the loop the vectors hold the candidates of the last
    // pass alone, and the sum is that of one valuing.
    float worth = 0.0f;
    for (const float x : overall) {
        worth += x;
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.counters["overall_sum"] = worth;
    state.counters["targets"] = static_cast<double>(facts.targets.size());
}
BENCHMARK(BM_ValueCandidates_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
