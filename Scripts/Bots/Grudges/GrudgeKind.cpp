/*
 * Builds grudge models and holds the explicit instantiation of their installer.
 */
#include "Bots/Grudges/GrudgeKind.h"

#include <utility>

namespace Quorvel::Bots::Grudges {

std::shared_ptr<GrudgeModel> GrudgeKind::MakeModel(Quor::DI::Container& c, int id,
                                                   std::shared_ptr<Superpowers::ISuperpower> self,
                                                   int opponentId) {
    // Either optional storage may be null, and the model is still made.
    return std::make_shared<GrudgeModel>(id, std::move(self), opponentId,
                                         c.TryResolve<GrudgeModel::OffenderStorage>(),
                                         c.TryResolve<GrudgeModel::SuperpowerReferences>());
}

}  // namespace Quorvel::Bots::Grudges

// Uses the full GrudgeKind definition, so it follows the header and MakeModel.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Bots::Grudges::GrudgeKind>::Installer;
