/*
 * Explicitly instantiates the pause kind's installer, which the header declares extern.
 */
#include "Game/Pause/GameplayPauseKind.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::Pause::GameplayPauseKind>::Installer;
