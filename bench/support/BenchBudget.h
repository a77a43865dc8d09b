#pragma once

#include <string>

// Figures a benchmark holds to an aim of the game's frame budget, printed after the
// benchmarks beside the aim: the share of a frame or the wall time a player waits.
namespace Quorvel::Bench {

// `value` and `aim` in `unit`; met when the value is at most the aim.
void Budget(const std::string& name, double value, double aim, const std::string& unit);

}  // namespace Quorvel::Bench
