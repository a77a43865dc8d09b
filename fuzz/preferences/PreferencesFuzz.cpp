#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Storage/PreferencesFile.h"

// Whatever the text, parsing never fails badly, and what was read writes back and reads
// again to the same entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorvel::Engine;
    auto contents = PreferencesFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contents) {
        return 0;
    }
    auto again = PreferencesFile::Parse(PreferencesFile::Write(contents->entries));
    if (!again || !again->problems.empty() || again->entries != contents->entries) {
        std::abort();
    }
    return 0;
}
