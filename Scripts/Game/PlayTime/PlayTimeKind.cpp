/*
 * Holds the explicit instantiation of the play-time kind's installer template.
 */
#include "Game/PlayTime/PlayTimeKind.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::PlayTime::PlayTimeKind>::Installer;
