/*
 * Holds a single explicit template instantiation.
 */
#include "Game/StateOfWar/StateOfWarModel.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::StateOfWar::StateOfWarKind>::Installer;
