#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PersistentData/JsonNode.h"
#include "persistent-data/Converters/IPersistentDataConverter.h"

namespace Quorvel::Game::PersistentData {

// The container file format: a record's fields in declaration order as one line of JSON
// in which every scalar is a string, read back by a tolerant parser.
class JsonConverter final : public Quorvel::PersistentData::Converters::IPersistentDataConverter {
public:
    using IPersistentData = Quorvel::PersistentData::IPersistentData;
    using TypeInfo = Quorvel::PersistentData::Converters::TypeInfo;

    std::vector<std::uint8_t> ConvertToBytes(const IPersistentData& data) const override;
    // Throws JsonParseError when the text is broken or holds no container.
    std::unique_ptr<IPersistentData> ConvertFromBytes(std::span<const std::uint8_t> buffer,
                                                      const TypeInfo& dataType) const override;

    // Fills the value of `type` at `target` from `node` (nothing: the member is absent).
    static void JsonToObject(const JsonNode* node, const TypeInfo& type, void* target);

    // Scalar texts both ways.
    static std::string FloatText(float value);
    static std::int32_t ReadInt(std::string_view text);
    static float ReadFloat(std::string_view text);
    static bool ReadBool(std::string_view text);
};

}  // namespace Quorvel::Game::PersistentData
