/*
 * Explicitly instantiates the two kind installers that the header declares extern.
 */
#include "Game/Match/GameSessionKinds.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::Session::GameSessionKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::Session::PlayerKind>::Installer;
