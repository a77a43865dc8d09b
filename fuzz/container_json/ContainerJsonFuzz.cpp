#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <vector>

#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentGameSave.h"
#include "PersistentData/PersistentProgressionData.h"
#include "PersistentData/TutorialProgress.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using Quorvel::PersistentData::Converters::TypeInfo;
using Quorvel::PersistentData::Converters::TypeOf;

// Whatever the bytes, reading either fails with a parse error or gives a record. Writing
// and reading settles after one more pass (an empty text in a list is written, but not
// read back): from then on the text reads back to itself.
void Check(std::span<const std::uint8_t> bytes, const TypeInfo& type) {
    JsonConverter converter;
    std::vector<std::uint8_t> text;
    try {
        text = converter.ConvertToBytes(*converter.ConvertFromBytes(bytes, type));
    } catch (const JsonParseError&) {
        return;
    }
    text = converter.ConvertToBytes(*converter.ConvertFromBytes(text, type));
    if (converter.ConvertToBytes(*converter.ConvertFromBytes(text, type)) != text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    Check(bytes, TypeOf<PersistentProgressionData>());
    Check(bytes, TypeOf<PersistentGameSave>());
    Check(bytes, TypeOf<Quorvel::Tutorial::TutorialProgress>());
    return 0;
}
