/*
 * Turns a list of text edits into a running match that tests can fire superweapons in. The edits
 * are applied to the loaded text, the text becomes a data repository, the rockets repository is
 * built from that, and both are bound into the match's container during construction, so edits
 * have to be given before the world exists. After that a test joins superpowers, fires a weapon
 * and looks up the offenders in the scene. The vector helpers place targets on the globe and
 * measure the angles between them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "GameActions/IGameAction.h"
#include "MatchWorld.h"
#include "Nations/NationSilos.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Rockets/RocketsInstaller.h"
#include "ShippedWorld.h"
#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/NationFire/NationFireInstaller.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/SuperweaponsInstaller.h"
#include "TestAssets.h"
#include "data-management/DataRepository.h"

// A match on the shipped globe and data with the match's own superweapons, the data tables
// edited line by line where a test needs other balance values.
namespace Quorvel::Testing {

// Replaces one line of a shipped data document ("SuperweaponSettings", "Offenders").
struct TableEdit {
    // Compared exactly with the asset's name; an edit applies to the assets that carry it.
    std::string document;
    // The text up to the line's end, without the newline. Give the whole line, since the search is
    // tied to its end and not to its start.
    std::string line;
    // May be longer or shorter than the line it replaces; an empty one leaves a blank line.
    std::string replacement;
};

struct SuperweaponTables {
    std::shared_ptr<Quor::DataManagement::DataRepository> data;
    std::shared_ptr<Rockets::RocketsRepository> rockets;

    // Edits run in the given order, so a later one searches the text an earlier one left behind.
    // They change the loaded text and not the files on disk, and an empty list yields the shipped
    // tables.
    static SuperweaponTables Edited(const std::vector<TableEdit>& edits) {
        auto assets = Data::DataAssetsLoader::Load(AssetsFolder() / "Data");
        for (const auto& edit : edits) {
            for (auto& asset : assets) {
                if (asset.Name != edit.document) {
                    continue;
                }
                // The newline in the search keeps "a;1" from matching the start of "a;10". The
                // first match in the document is the one replaced.
                const auto at = asset.Text.find(edit.line + "\n");
                if (at == std::string::npos) {
                    // Throwing here stops a test from running on unedited balance values after the
                    // shipped line has changed.
                    throw std::invalid_argument("No line " + edit.line + " in " + edit.document);
                }
                // The replaced length leaves out the newline, so the rows below keep their places.
                asset.Text.replace(at, edit.line.size(), edit.replacement);
            }
        }
        SuperweaponTables tables;
        tables.data = Data::DataRepositoryInstaller(std::move(assets)).Initialize();
        // Built from the repository made above, so rocket data and the raw tables agree on the
        // edited values.
        tables.rockets = std::make_shared<Rockets::RocketsRepository>(*tables.data);
        return tables;
    }
};

struct SuperweaponWorld : MatchWorld {
    using Offenders = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using Fires = Quor::MVRP::Storage::IEntitiesStorage<Superweapons::NationFire::INationFire>;
    using Pods = Quor::MVRP::Storage::IEntitiesStorage<SpatialTargetActions::ISpatialTargetAction>;

    // `more` adds bindings to the match after the superweapons' (views, say).
    explicit SuperweaponWorld(const SuperweaponTables& tables = SuperweaponTables::Edited({}),
                              const std::function<void(Quor::DI::Container&)>& more = {})
        : MatchWorld(
              Shipped().asset, Shipped().staticData, true, nullptr, 1,
              [tables](Quor::DI::Container& c) {
                  // The lambda holds its own copy of both shared pointers, so the caller's tables
                  // need not outlive the constructor call.
                  c.Install(Rockets::RocketsInstaller(tables.rockets));
                  c.Bind<Quor::DataManagement::DataRepository>()
                      .FromInstance(tables.data)
                      .As<Quor::DataManagement::IDataRepositoryReader>();
              },
              [more](Quor::DI::Container& c) {
                  c.Install(Rockets::Defenders::DefensiveRocketsInstaller{});
                  c.Install(Superweapons::SuperweaponsInstaller{});
                  c.Install(Superweapons::NationFire::NationFireInstaller{});
                  // The default is an empty std::function, which would throw if it were called.
                  if (more) {
                      more(c);
                  }
              }) {
        // The match's hit history, as the set-up makes it.
        scene->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffendersHitHistory>>()
            ->Create();
    }

    // Superpower `id` on `countries` (the capital first) carrying `weapons`.
    std::shared_ptr<Superpowers::ISuperpower> Join(int id, const std::vector<int>& countries,
                                                   std::vector<Rockets::WeaponType> weapons = {
                                                       Rockets::WeaponType::Tsar,
                                                       Rockets::WeaponType::Tsar}) {
        return superpowers->AddSuperpower(Entry(id, countries), std::move(weapons));
    }
    // A type without a controller of its own yields the provider's first controller and a warning,
    // not null.
    std::shared_ptr<Superweapons::ISuperweaponController> Weapon(Rockets::WeaponType type) {
        return scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(type);
    }
    // Uses the weapon as a slot's state does: the use, then its announcement.
    std::shared_ptr<GameActions::IGameAction> Fire(Rockets::WeaponType type,
                                                   const std::shared_ptr<Superpowers::ISuperpower>& power,
                                                   const glm::vec3& target) {
        const auto weapon = Weapon(type);
        auto action = weapon->Use(power, target, nullptr);
        // A refused use returns null, for instance when the superpower has no capital; there is
        // then nothing to announce and the caller gets the null.
        if (action) {
            weapon->NotifyUsed(action);
        }
        return action;
    }
    // Gives a snapshot: offenders launched later are missing from it, and those in it stay alive
    // as long as the vector does.
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> OffendersOf(Rockets::WeaponType row) {
        std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> found;
        for (const auto& o : scene->Resolve<Offenders>()->Entities()) {
            if (o->OffenderData().Type() == row) {
                found.push_back(o);
            }
        }
        return found;
    }
    glm::vec3 PositionOf(int graphId) { return countries->GetCountry(graphId)->Position(); }
    // The angle between two directions from the globe's centre, in degrees.
    static float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp. Lengths drop out: (0,0,5) and (0,3,0) are 90 degrees apart. Neither
        // vector may be zero.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
    }
    // `from` turned by `degrees` about the globe's centre, towards the north pole or past it.
    static glm::vec3 Turned(const glm::vec3& from, float degrees) {
        // This operand order makes positive degrees go north: (0,0,1) gives the axis (-1,0,0), and
        // a turn by 90 ends at (0,1,0). Negative degrees go south.
        glm::vec3 axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        // At a pole the cross product vanishes and can't be normalized, so the x axis, which is
        // perpendicular to the pole, stands in.
        if (glm::length(axis) < 1e-4f) {
            axis = glm::vec3(1.0f, 0.0f, 0.0f);
        }
        // A rotation keeps the length, so a point on the globe's surface stays on it.
        return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * from;
    }
};

}  // namespace Quorvel::Testing
