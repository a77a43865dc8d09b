#pragma once

#include "PlatformUtils/PreprocessorSymbols.h"

namespace Quorvel::PlatformUtils {

// The variant of the running build, fixed when the program is built.
class Preprocessor {
public:
    static PreprocessorSymbols CurrentFlags();

    static void SetDevFlag(PreprocessorSymbols& flags) { flags = flags | PreprocessorSymbols::Dev; }
    static void SetFreeFlag(PreprocessorSymbols& flags) { flags = flags | PreprocessorSymbols::Free; }
    static void SetPremiumFlag(PreprocessorSymbols& flags) { flags = flags | PreprocessorSymbols::Premium; }
    static void SetSteamFlag(PreprocessorSymbols& flags) { flags = flags | PreprocessorSymbols::Steam; }
};

}  // namespace Quorvel::PlatformUtils
