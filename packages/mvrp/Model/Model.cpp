/*
 * Derives labels from member names and builds the label layout that models of one kind share.
 * Lookups turn a label into a position here, then into the asking model's own property.
 */
#include "mvrp/Model/Model.h"

namespace Quor::MVRP::Model {

std::string LabelOf(std::string_view memberName) {
    auto start = memberName.find_first_not_of('_');
    return start == std::string_view::npos ? std::string()
                                           : Quorvel::Text::ToLowerAscii(memberName.substr(start));
}

namespace detail {

void KindLayout::Build(const std::vector<PropertyMember>& members) {
    std::vector<std::string> singles;
    std::vector<std::string> collections;
    std::unordered_map<std::string, std::size_t> singleMap;
    std::unordered_map<std::string, std::size_t> collectionMap;
    for (const auto& m : members) {
        auto label = LabelOf(m.name);
        auto& map = m.isCollection ? collectionMap : singleMap;
        auto& list = m.isCollection ? collections : singles;
        // The position is the list's size before the push: for _a, collection _items and _b, the
        // singles get 0 and 1 and the collection 0, matching the two vectors RegisterDataStreams
        // fills.
        if (!map.emplace(label, list.size()).second) {
            throw Exceptions::QuorMVRPException("Two properties share the label " + label + " (member " +
                                                std::string(m.name) + ")");
        }
        list.push_back(label);
    }
    // The members are first written here, so a clash above leaves the layout unbuilt.
    labels = singles;
    labels.insert(labels.end(), collections.begin(), collections.end());
    singleIndex = std::move(singleMap);
    collectionIndex = std::move(collectionMap);
    built = true;
}

}  // namespace detail
}  // namespace Quor::MVRP::Model
