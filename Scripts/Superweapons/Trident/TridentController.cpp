/*
 * Builds the Trident's models and turns a use of the weapon into one. A use hands a shared action
 * to the factory, and a model is made from table altitudes, the globe's radius and, for a new
 * carrier, a full load of missiles in random firing order. From then on the handler kept by the
 * base class for that model drives its stages, so nothing here advances them. The same table
 * reader supplies both the model's load and the controller's aiming circle.
 */
#include "Superweapons/Trident/TridentController.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "Globe/IGlobeInfo.h"
#include "Superweapons/EmptyAction.h"
#include "data-management/Generated/Tables.h"
#include "di/Container.h"
#include "engine/Random/RandomSource.h"
#include "utilities/DataUtilities/ListUtils.h"

namespace Quorvel::Superweapons::Trident {

using Headers = Quor::DataManagement::Generated::Tables::Trident::Headers;
constexpr auto TRIDENT_TABLE = Quor::DataManagement::Generated::Tables::TRIDENT;

std::shared_ptr<TridentModel> TridentKind::MakeModel(Quor::DI::Container& c, int id,
                                                     std::shared_ptr<Superpowers::ISuperpower> owner,
                                                     glm::vec3 target,
                                                     std::shared_ptr<GameActions::IGameAction> action) {
    // Without a table reader or a globe the matching fields keep the defaults of TridentAltitudes.
    TridentAltitudes altitudes;
    std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> reader =
        c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
    if (reader) {
        const SuperweaponValues values(reader);
        altitudes.Initial = values.Float(TRIDENT_TABLE, Headers::INITIAL_ALTITUDE);
        altitudes.Final = values.Float(TRIDENT_TABLE, Headers::FINAL_ALTITUDE);
    }
    if (const auto globe = c.TryResolve<Globe::IGlobeInfo>()) {
        altitudes.GlobeRadius = globe->Radius();
    }
    // Must be read before `owner` is moved into the model below, since a moved-from pointer is
    // empty and would make every model look ownerless.
    const bool created = owner != nullptr;
    auto model = std::make_shared<TridentModel>(id, std::move(owner), target, std::move(action), altitudes,
                                                c.TryResolve<TridentModel::SuperpowerReferences>(),
                                                c.TryResolve<TridentModel::ActionReferences>());
    // An ownerless model gets no load here, so its missile count and order are not overwritten
    // with a fresh shuffle.
    if (created && reader) {
        const TridentValues values = TridentController::ReadValues(SuperweaponValues(reader));
        // Attacks and decoys share one numbering: 10 attacks and 4 decoys give 0 to 13 before the
        // shuffle, and 14 missiles left.
        std::vector<int> order(static_cast<std::size_t>(values.AttacksCount + values.DecoysCount));
        std::iota(order.begin(), order.end(), 0);
        const auto random = c.Resolve<Engine::IRandomSource>();
        Quor::QuorUtilities::DataUtilities::ListUtils::ShuffleInPlace(
            order, [&random](int min, int max) { return random->Range(min, max); });
        model->SetMissilesLeft(static_cast<int>(order.size()));
        model->SetShootingOrder(order);
    }
    return model;
}

TridentValues TridentController::ReadValues(const SuperweaponValues& values) {
    TridentValues v;
    // Clamped because a negative sum would turn into a huge size when MakeModel casts it for the
    // order vector.
    v.AttacksCount = std::max(0, values.Int(TRIDENT_TABLE, Headers::ATTACKS_COUNT));
    v.DecoysCount = std::max(0, values.Int(TRIDENT_TABLE, Headers::DECOYS_COUNT));
    v.ShootDelay = values.NotNegative(TRIDENT_TABLE, Headers::SHOOT_DELAY);
    v.MissilesRange = values.Float(TRIDENT_TABLE, Headers::MISSILES_RANGE);
    v.FlightTime = values.Positive(TRIDENT_TABLE, Headers::FLIGHT_TIME);
    v.SetupTime = values.Positive(TRIDENT_TABLE, Headers::SETUP_TIME);
    return v;
}

// The table's range is in degrees and the base wants radians: 10 becomes about 0.1745. ReadValues
// leaves MissilesRange unconverted.
TridentController::TridentController(Slots slots, const SuperweaponValues& values,
                                     std::shared_ptr<Factory> factory, std::shared_ptr<Storage> storage,
                                     TridentHandler::Factory handlers)
    : StageSuperweaponController(Rockets::WeaponType::Trident, std::move(slots), values,
                                 values.Float(TRIDENT_TABLE, Headers::MISSILES_RANGE) * 0.017453292f, storage,
                                 std::move(handlers)),
      factory_(std::move(factory)) {}

// `superpower` must not be null, as it is dereferenced for the action's id.
std::shared_ptr<GameActions::IGameAction> TridentController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    auto action = EmptyAction::Create(SuperpowerIdOf(*superpower));
    factory_->Create(superpower, target, action);
    return action;
}

}  // namespace Quorvel::Superweapons::Trident
