/*
 * Holds the single instantiation of both ability installers that the header declares.
 */
#include "Superpowers/Abilities/AbilityKinds.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superpowers::Abilities::AbilityKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<
    Quorvel::Superpowers::Abilities::SuperpowerAbilitiesKind>::Installer;
