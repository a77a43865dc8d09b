#include "PlatformUtils/Preprocessor.h"

namespace Quorvel::PlatformUtils {

namespace {

PreprocessorSymbols ConfiguredFlags() {
    PreprocessorSymbols flags = PreprocessorSymbols::None;
    // This build is the premium variant; the other variants are configured at build time.
#if defined(QUORVEL_VARIANT_DEV)
    Preprocessor::SetDevFlag(flags);
#endif
#if defined(QUORVEL_VARIANT_FREE)
    Preprocessor::SetFreeFlag(flags);
#endif
#if defined(QUORVEL_VARIANT_STEAM)
    Preprocessor::SetSteamFlag(flags);
#endif
#if !defined(QUORVEL_VARIANT_DEV) && !defined(QUORVEL_VARIANT_FREE) && !defined(QUORVEL_VARIANT_STEAM)
    Preprocessor::SetPremiumFlag(flags);
#endif
    return flags;
}

}  // namespace

PreprocessorSymbols Preprocessor::CurrentFlags() {
    static const PreprocessorSymbols flags = ConfiguredFlags();
    return flags;
}

}  // namespace Quorvel::PlatformUtils
