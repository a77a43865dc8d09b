// Feeds arbitrary input to the saved-match reader, as Base64 text and as frame bytes, and
// to the record reader of one model. Any failure must be a SerializationException.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../../tests/Scripts/Serialization/SavedWorld.h"
#include "Serialization/Base64.h"
#include "mvrp/Serialization/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t mode = data[0] % 3;
    Quor::MVRP::Serialization::ByteBuffer bytes(data + 1, data + size);
    SavedWorld::Match match;
    try {
        if (mode == 0) {
            match.Serializer()->DeserializeAll(std::string(bytes.begin(), bytes.end()));
        } else if (mode == 1) {
            match.Serializer()->DeserializeAll(Quorvel::Serialization::Base64::Encode(bytes));
        } else {
            SavedWorld::TownModel town(0, 0, nullptr);
            std::size_t index = 0;
            Quor::MVRP::Serialization::Serializer::Deserialize(town, bytes, index, nullptr);
        }
    } catch (const Quor::MVRP::Serialization::SerializationException&) {
    } catch (const Quor::MVRP::Serialization::EndOfDataException&) {
    }
    return 0;
}
