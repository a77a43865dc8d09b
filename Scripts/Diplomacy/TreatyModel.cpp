/*
 * Keeps a pact's members, registers them for saving and matches them by catalogue id.
 */
#include "Diplomacy/TreatyModel.h"

#include <utility>

#include "Serialization/SavedReference.h"

namespace Quorvel::Diplomacy {

// A null list becomes an empty one, so the other methods can dereference members_ without a check.
TreatyModel::TreatyModel(int id, std::shared_ptr<PowerList> members,
                         const std::shared_ptr<PowerReferences>& references)
    : SerializableModel(id), members_(members ? std::move(members) : std::make_shared<PowerList>()) {
    Save(Serialization::SavedReferenceList<Superpowers::ISuperpower>(
        "ParticipatingPowers", references, members_, Serialization::Presence::Required));
}

TreatyModel::~TreatyModel() = default;

bool TreatyModel::IsMember(int superpowerId) const {
    for (const auto& power : *members_) {
        // Empty slots and members without static data are passed over, so they match no id.
        if (power && power->StaticData() && power->StaticData()->SuperpowerId() == superpowerId) {
            return true;
        }
    }
    return false;
}

// A pact with id 4, a member named Alpha and an empty slot gives "Treaty #4: Alpha null".
std::string TreatyModel::ToString() const {
    std::string text = "Treaty #" + std::to_string(Id()) + ":";
    for (const auto& power : *members_) {
        text += " ";
        text += power && power->StaticData() ? power->StaticData()->Name() : std::string("null");
    }
    return text;
}

}  // namespace Quorvel::Diplomacy
