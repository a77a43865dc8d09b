/*
 * Holds the one explicit instantiation of the session kind's installer.
 */
#include "Game/Session/SessionModel.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Game::Session::SessionKind>::Installer;
