/*
 * Splits a comma-separated text file into one header row and data rows of strings, and turns a
 * header name into a field index for those rows.
 */
#include "globe-builder/CsvTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quorvel::GlobeBuilder {

CsvTable CsvTable::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    CsvTable table;
    std::string line;
    while (std::getline(file, line)) {
        // Where getline ends lines only at '\n', a CRLF file leaves a '\r' that would stick to the
        // last field or column name.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        // A trailing comma adds no empty field: "a,b," gives two, so a row can be shorter than the
        // header.
        while (std::getline(stream, field, ',')) {
            fields.push_back(field);
        }
        if (table.Header.empty()) {
            table.Header = std::move(fields);
        } else {
            table.Rows.push_back(std::move(fields));
        }
    }
    return table;
}

std::size_t CsvTable::Column(const std::string& name) const {
    for (std::size_t i = 0; i < Header.size(); ++i) {
        if (Header[i] == name) {
            return i;
        }
    }
    throw std::runtime_error("the table has no column " + name);
}

}  // namespace Quorvel::GlobeBuilder
