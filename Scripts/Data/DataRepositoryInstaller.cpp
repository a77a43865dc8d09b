#include "Data/DataRepositoryInstaller.h"

#include <fmt/format.h>

#include "data-management/Parsers/CsvDataParser.h"
#include "logging/QuorLog.h"

namespace Quorvel::Data {

using namespace Quor::DataManagement;

std::shared_ptr<DataRepository> DataRepositoryInstaller::Initialize() const {
    auto repository = std::make_shared<DataRepository>();
    for (const auto& asset : assets_) {
        auto status = Parsers::CsvDataParser::Parse(*repository, asset.Name, asset.Text);
        if (status != Parsers::ParseStatus::Ok) {
            Utilities::Logging::QuorLog::Error(fmt::format("DataRepositoryInstaller encountered an error when parsing {0}: {1}",
                                                           asset.Name, Parsers::ToString(status)));
        }
    }
    return repository;
}

}  // namespace Quorvel::Data
