/*
 * Holds the explicit instantiation of the superpower kind's installer template.
 */
#include "Nations/SuperpowerModel.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superpowers::SuperpowerKind>::Installer;
