// Parses arbitrary bytes as up to two data documents (split at the first NUL byte) into one store,
// then reads keys made of the documents' own fields with every getter. Few reads per input: every
// logged error takes the stack.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data-management/DataRepository.h"
#include "data-management/Parsers/CsvDataParser.h"
#include "data-management/Parsers/CsvTextReader.h"

using namespace Quor::DataManagement;

namespace {

void Exercise(const DataRecord& record) {
    record.GetFloatArray(0);
    if (record.Values().empty()) {
        return;  // each getter would only log
    }
    record.GetFloat(0);
    record.GetInt(0);
    record.GetULong(0);
    record.GetBool(false);
    record.ToString();
}

std::vector<std::string> SomeFields(std::string_view text) {
    std::vector<std::string> names;
    Parsers::CsvTextReader reader(text);
    std::vector<std::string> fields;
    while (names.size() < 4 && reader.ReadRow(fields)) {
        for (auto& field : fields) {
            if (names.size() < 4) {
                names.push_back(field);
            }
        }
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view first = input.substr(0, input.find('\0'));
    std::string_view second =
        first.size() < input.size() ? input.substr(first.size() + 1) : std::string_view();

    DataRepository repository;
    Parsers::CsvDataParser::Parse(repository, "Doc", first);
    Parsers::CsvDataParser::Parse(repository, " Doc", second);

    auto names = SomeFields(first);
    auto more = SomeFields(second);
    names.insert(names.end(), more.begin(), more.end());
    names.push_back("Doc");
    for (const auto& a : names) {
        std::string table = !a.empty() && a.front() == '>' ? a.substr(1) : a;
        Exercise(repository.Read(table, a));
        Exercise(repository.Read("Doc", a, names.front()));
        try {
            const auto& readOnly = repository.GetReadOnlyTable(table);
            for (const auto& instance : readOnly.Instances()) {
                for (const auto& b : names) {
                    Exercise(readOnly.ReadValues(instance, b));
                }
            }
        } catch (const std::out_of_range&) {
            // not a table of this store
        }
    }
    return 0;
}
