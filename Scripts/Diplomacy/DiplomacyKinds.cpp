/*
 * Makes the world diplomacy and pact models and reads the diplomacy limits from the data tables.
 * Both MakeModel functions fetch optional collaborators with TryResolve and pass them on as found.
 */
#include "Diplomacy/DiplomacyKinds.h"

#include <utility>

#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Diplomacy {

namespace {

using Tables = Quor::DataManagement::Generated::Tables;

// A value that does not parse is 0, logged by the reader; without tables every limit is 0.
int ReadDiplomacyValue(const Quor::DataManagement::IDataRepositoryReader* reader,
                       Quor::DataManagement::DataName column) {
    // The null check matters because callers pass the raw pointer of a lookup that may have found
    // nothing.
    return reader ? reader->Read(Tables::DIPLOMACY, column).GetInt(0) : 0;
}

}  // namespace

// The limits are copied into the model as numbers at creation, so each new model reads the table
// afresh.
std::shared_ptr<WorldDiplomacyModel> WorldDiplomacyKind::MakeModel(Quor::DI::Container& c, int id) {
    const auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
    WorldDiplomacyModel::Limits limits;
    limits.maxTreatyMembers =
        ReadDiplomacyValue(reader.get(), Tables::Diplomacy::Headers::MAX_TREATY_MEMBERS);
    limits.maxNationDifference =
        ReadDiplomacyValue(reader.get(), Tables::Diplomacy::Headers::MAX_NATION_DIFFERENCE);
    return std::make_shared<WorldDiplomacyModel>(
        id, limits, c.TryResolve<Rockets::Offenders::IAttacksEnRouteWatcher>(),
        c.TryResolve<Serialization::IPropertySerializationFactory<ITreaty>>());
}

// The list is moved on without a check, because TreatyModel replaces a null one with an empty
// list.
std::shared_ptr<TreatyModel> TreatyKind::MakeModel(Quor::DI::Container& c, int id,
                                                   std::shared_ptr<ITreaty::PowerList> members) {
    return std::make_shared<TreatyModel>(
        id, std::move(members),
        c.TryResolve<Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>>());
}

int DiplomacyTalksDuration(const Quor::DataManagement::IDataRepositoryReader* reader) {
    return ReadDiplomacyValue(reader, Tables::Diplomacy::Headers::TALKS_DURATION);
}

}  // namespace Quorvel::Diplomacy

// Explicit instantiations must stand in a namespace that encloses the template, so they come after
// Quorvel::Diplomacy is closed. Each may be defined only once in the program.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Diplomacy::WorldDiplomacyKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<Quorvel::Diplomacy::TreatyKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<Quorvel::Diplomacy::TalksKind>::Installer;
