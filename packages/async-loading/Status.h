/*
 * Names the outcomes a Result can carry, with fixed integer values.
 */
#pragma once

namespace Quorvel::AsyncLoading {

enum class Status : int { Ok = 0, Error = 1, NotFound = 2 };

}  // namespace Quorvel::AsyncLoading
