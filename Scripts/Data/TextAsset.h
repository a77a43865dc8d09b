#pragma once

#include <string>

namespace Quorvel::Data {

// One shipped data document: its name (the table name of a one-table document) and its text.
struct TextAsset {
    std::string Name;
    std::string Text;
};

}  // namespace Quorvel::Data
