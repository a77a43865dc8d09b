// Feeds arbitrary input to the saved-match reader of a match on the fixture globe that holds
// every saved kind of the world (countries, nations with silos, composite actions,
// constructions, expansions, cities, ...) and a saved singleton, as Base64 text and as frame
// bytes, and to the record reader of one model. The only failure that may come out is a
// SerializationException whose inner failures are the documented refusals (the bytes end, a
// value outside its range); anything else is a finding. A failed load leaves every saved
// storage empty and announcing; a match that loads saves again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "../../tests/Scripts/Serialization/SavedWorld.h"
#include "../../tests/support/MatchWorld.h"
#include "Serialization/Base64.h"
#include "mvrp/Serialization/Serializer.h"

namespace {

using Quor::MVRP::Serialization::EndOfDataException;
using Quor::MVRP::Serialization::SerializationException;

struct FuzzChronicleKind : Quor::MVRP::Installer::ModelKindDefinition<
                               SavedWorld::IChronicle, SavedWorld::ChronicleModel,
                               Quor::MVRP::Presenter::EmptyReactivePresenter<SavedWorld::ChronicleModel>> {};

bool Documented(const std::exception_ptr& inner) {
    if (!inner) {
        return true;
    }
    try {
        std::rethrow_exception(inner);
    } catch (const SerializationException& e) {
        return Documented(e.InnerException());
    } catch (const EndOfDataException&) {
        return true;
    } catch (const std::out_of_range&) {
        return true;
    } catch (const Quor::MVRP::Exceptions::QuorMVRPException&) {
        return true;  // a reader refusing a value (a state that is no state)
    } catch (const std::range_error&) {
        return true;  // the checked float-to-int conversion refusing a saved NaN or infinity
    } catch (const std::length_error& e) {
        // A record whose entries leave bytes of its patch unread; a container's own length error
        // (an uncapped size) is not one.
        if (std::string_view(e.what()).find("of the patch were left unread") != std::string_view::npos) {
            return true;
        }
        std::fprintf(stderr, "Undocumented load failure %s: %s\n", typeid(e).name(), e.what());
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Undocumented load failure %s: %s\n", typeid(e).name(), e.what());
        return false;
    } catch (...) {
        return false;
    }
}

// The catalogue entries of the superpowers a saved match names.
struct FuzzMatch : Quorvel::Testing::MatchWorld {
    FuzzMatch()
        : MatchWorld(Quorvel::Testing::OctantGlobe(), StaticData(), false, Quorvel::Testing::TestRockets(), 0,
                     {}, [](Quor::DI::Container& c) {
                         c.Install(Quor::MVRP::Installer::ModelKind<FuzzChronicleKind>::Installer{});
                     }) {
        Entry(1, {0});
        Entry(2, {7});
    }
    static std::shared_ptr<Quorvel::Data::StaticData> StaticData() {
        static const auto data = Quorvel::Testing::TestStaticData();
        return data;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t mode = data[0] % 3;
    Quor::MVRP::Serialization::ByteBuffer bytes(data + 1, data + size);
    if (mode == 2) {
        SavedWorld::TownModel town(0, 0, nullptr);
        std::size_t index = 0;
        try {
            Quor::MVRP::Serialization::Serializer::Deserialize(town, bytes, index, nullptr);
        } catch (const SerializationException& e) {
            if (!Documented(e.InnerException())) {
                throw;
            }
        }
        return 0;
    }
    FuzzMatch match;
    try {
        match.Load(mode == 0 ? std::string(bytes.begin(), bytes.end())
                             : Quorvel::Serialization::Base64::Encode(bytes));
    } catch (const SerializationException& e) {
        if (!Documented(e.InnerException())) {
            throw;
        }
        for (const auto& storage : match.scene->ResolveAll<Quor::MVRP::Serialization::ISerializedStorage>()) {
            if (!storage->Models().empty() || storage->SuppressNotifications()) {
                std::fprintf(stderr, "A failed load left %s half done\n", storage->ModelType().name());
                std::abort();
            }
        }
        return 0;
    }
    (void)match.Save();
    return 0;
}
