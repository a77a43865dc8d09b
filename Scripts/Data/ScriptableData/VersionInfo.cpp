/*
 * Supplies the version and commit from two macros the build may define, with fixed fallbacks for
 * each one left undefined.
 */
#include "Data/ScriptableData/VersionInfo.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif
#ifndef QUORVEL_COMMIT_HASH
#define QUORVEL_COMMIT_HASH "unknown"
#endif

namespace Quorvel::Data::ScriptableData {

VersionInfo VersionInfo::FromBuild() {
    return VersionInfo(QUORVEL_VERSION, QUORVEL_COMMIT_HASH);
}

}  // namespace Quorvel::Data::ScriptableData
