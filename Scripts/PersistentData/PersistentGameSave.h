#pragma once

#include <optional>
#include <string>

#include "persistent-data/IPersistentData.h"

namespace Quorvel::Game::PersistentData {

// The record of the "GameSave" container: the saved match as Base64 text.
struct PersistentGameSave : Quorvel::PersistentData::PersistentRecord<PersistentGameSave> {
    std::optional<std::string> Base64GameData;

    PersistentGameSave() = default;
    explicit PersistentGameSave(std::optional<std::string> base64GameData)
        : Base64GameData(std::move(base64GameData)) {}

    // An absent text is stored as "{}" and reads back empty, so only a non-empty text is a
    // saved match.
    bool HasSavedMatch() const { return Base64GameData.has_value() && !Base64GameData->empty(); }

    static void DescribeFields(Quorvel::PersistentData::Converters::FieldList<PersistentGameSave>& fields) {
        fields.Add("Base64GameData", &PersistentGameSave::Base64GameData);
    }
};

}  // namespace Quorvel::Game::PersistentData
