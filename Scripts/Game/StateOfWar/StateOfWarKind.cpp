/*
 * Supplies the installer instantiation that the header's extern declaration refers to.
 */
#include "Game/StateOfWar/StateOfWarKind.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::StateOfWar::StateOfWarKind>::Installer;
