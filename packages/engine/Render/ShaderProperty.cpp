/*
 * Interns names: an id is the name's index in a table that only grows, so ids count up from 0 and
 * stay valid for the run.
 */
#include "engine/Render/ShaderProperty.h"

#include <deque>
#include <unordered_map>

namespace Quorvel::Engine {

namespace {

struct Names {
    // A deque, because appending leaves existing strings in place; the keys of ids are views into
    // them.
    std::deque<std::string> byId;
    std::unordered_map<std::string_view, int> ids;
};

Names& Table() {
    static Names names;
    return names;
}

}  // namespace

int ShaderProperty::ToId(std::string_view name) {
    auto& table = Table();
    if (auto it = table.ids.find(name); it != table.ids.end()) {
        return it->second;
    }
    table.byId.emplace_back(name);
    const int id = static_cast<int>(table.byId.size()) - 1;
    // The key must view the stored copy, as the caller's characters may not outlive the call.
    table.ids.emplace(table.byId.back(), id);
    return id;
}

const std::string& ShaderProperty::NameOf(int id) {
    static const std::string none;
    auto& table = Table();
    return id >= 0 && static_cast<std::size_t>(id) < table.byId.size()
               ? table.byId[static_cast<std::size_t>(id)]
               : none;
}

}  // namespace Quorvel::Engine
