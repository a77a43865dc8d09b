#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/State/IGameSessionState.h"

namespace Quorvel::Game::State {

// Every bound interaction state by its type.
class GameSessionStateRepository {
public:
    // Two states of one type are a configuration error (std::invalid_argument).
    explicit GameSessionStateRepository(std::vector<std::shared_ptr<IGameSessionState>> states) {
        for (auto& state : states) {
            if (!state) {
                continue;
            }
            if (Find(state->Type())) {
                throw std::invalid_argument(
                    "Two interaction states of type " +
                    Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(state->Type()));
            }
            states_.push_back(std::move(state));
        }
    }

    // The state of that type; std::out_of_range when none is bound.
    const std::shared_ptr<IGameSessionState>& Get(GameSessionStateType type) const {
        if (const auto* state = Find(type)) {
            return *state;
        }
        throw std::out_of_range("No interaction state of type " +
                                Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type));
    }

private:
    const std::shared_ptr<IGameSessionState>* Find(GameSessionStateType type) const {
        for (const auto& state : states_) {
            if (state->Type() == type) {
                return &state;
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<IGameSessionState>> states_;
};

}  // namespace Quorvel::Game::State
