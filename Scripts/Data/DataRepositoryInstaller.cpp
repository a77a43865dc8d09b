/*
 * Connects the loaded documents to the container. The repository's factory calls Initialize, which
 * hands each asset's name and text to the CSV parser. StaticData's factory asks for the reader
 * interface, and that request is what sets the parsing off.
 */
#include "Data/DataRepositoryInstaller.h"

#include <fmt/format.h>

#include "Data/StaticData.h"
#include "data-management/Parsers/CsvDataParser.h"
#include "di/Container.h"
#include "logging/QuorLog.h"

namespace Quorvel::Data {

using namespace Quor::DataManagement;

void DataRepositoryInstaller::InstallBindings(Quor::DI::Container& container) {
    // The binding keeps its own installer copy: the container may outlive this object.
    container.BindInterfaces<DataRepository>().As<IDataRepositoryReader>().AsSingle(
        [installer = *this](Quor::DI::Container&) { return installer.Initialize(); });
    container.Bind<StaticData>()
        .AsSingle([](Quor::DI::Container& c) {
            // Resolving first means the store is already filled when the StaticData constructor
            // reads from it.
            return std::make_shared<StaticData>(*c.Resolve<IDataRepositoryReader>());
        })
        .NonLazy();
}

// Has to stay const, because the binding's lambda is not mutable and so sees its installer copy as
// const.
std::shared_ptr<DataRepository> DataRepositoryInstaller::Initialize() const {
    auto repository = std::make_shared<DataRepository>();
    for (const auto& asset : *assets_) {
        auto status = Parsers::CsvDataParser::Parse(*repository, asset.Name, asset.Text);
        if (status != Parsers::ParseStatus::Ok) {
            Utilities::Logging::QuorLog::Error(
                fmt::format("DataRepositoryInstaller encountered an error when parsing {0}: {1}", asset.Name,
                            Parsers::ToString(status)));
        }
    }
    return repository;
}

}  // namespace Quorvel::Data
