/*
 * Builds the record of one fall: wraps the offender and its flight in observable properties, ties
 * the record's life to the offender and registers its three saved entries. It also holds the one
 * explicit instantiation of the kind's installer.
 */
#include "Superweapons/KaliStorm/KaliStormFall.h"

#include <utility>

#include "Serialization/SavedReference.h"

// Pairs with the extern declaration at the end of the header; without this definition, code using
// the installer would not link.
template class Quor::MVRP::Installer::ModelKind<
    Quorvel::Superweapons::KaliStorm::KaliStormFallKind>::Installer;

namespace Quorvel::Superweapons::KaliStorm {

KaliStormFallModel::KaliStormFallModel(int id, std::shared_ptr<Rockets::Offenders::IOffender> offender,
                                       std::shared_ptr<GameActions::IGameAction> flight,
                                       GameActions::GameActionState crash,
                                       const std::shared_ptr<OffenderReferences>& offenders,
                                       const std::shared_ptr<ActionReferences>& actions)
    : SerializableModel(id), crash_(crash) {
    _offender.SetValue(std::move(offender));
    _flight.SetValue(std::move(flight));
    // The offender alone is cascaded; the flight gets no such link here.
    Cascade(_offender, Quor::MVRP::Attributes::CascadeDirection::Upstream);
    Save(Serialization::SavedReference<Rockets::Offenders::IOffender>("Offender", offenders, _offender,
                                                                      Serialization::Presence::Required));
    // Reads and writes through _flight itself, so the property must be a member that lives as long
    // as the model.
    Save(Serialization::SavedReference<GameActions::IGameAction>("Flight", actions, _flight,
                                                                 Serialization::Presence::Required));
    Save("CrashState", crash_);
    RegisterDataStreams(
        {Quor::MVRP::Model::Single("_offender", &_offender), Quor::MVRP::Model::Single("_flight", &_flight)});
}

}  // namespace Quorvel::Superweapons::KaliStorm
