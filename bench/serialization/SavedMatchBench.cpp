#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/SessionModel.h"
#include "Serialization/ModelSerializer.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace {

namespace MM = Quor::MVRP::Model;
namespace MS = Quor::MVRP::Serialization;
using Quorvel::Serialization::ModelSerializer;

class IUnit : public MS::ISerializableModel {};

// 40 saved properties: ints, floats, bools and vectors.
class UnitModel final : public MS::SerializableModel<UnitModel, IUnit> {
public:
    explicit UnitModel(int id = 0) : SerializableModel(id) {
        for (int i = 0; i < 10; ++i) {
            Save("I" + std::to_string(i), ints_[i]);
            Save("F" + std::to_string(i), floats_[i]);
            Save("B" + std::to_string(i), bools_[i]);
            Save("V" + std::to_string(i), vectors_[i]);
        }
        RegisterDataStreams({});
    }
    void Fill(int seed) {
        for (int i = 0; i < 10; ++i) {
            ints_[i].SetValue(seed + i);
            floats_[i].SetValue(static_cast<float>(seed) * 0.5f + static_cast<float>(i));
            bools_[i].SetValue(((seed + i) & 1) != 0);
            vectors_[i].SetValue(glm::vec3(static_cast<float>(i), static_cast<float>(seed), 1.0f));
        }
    }

private:
    std::array<MM::SingleProperty<int>, 10> ints_;
    std::array<MM::SingleProperty<float>, 10> floats_;
    std::array<MM::SingleProperty<bool>, 10> bools_;
    std::array<MM::SingleProperty<glm::vec3>, 10> vectors_;
};

struct UnitKind : Quor::MVRP::Installer::ModelKindDefinition<IUnit, UnitModel,
                                                              Quor::MVRP::Presenter::EmptyReactivePresenter<UnitModel>> {
};
using Units = Quor::MVRP::Installer::ModelKind<UnitKind>;
using Sessions = Quor::MVRP::Installer::ModelKind<Quorvel::Game::Session::SessionKind>;

struct World {
    std::shared_ptr<Units::Storage> units =
        std::make_shared<Units::Storage>(std::make_shared<Units::PresenterFactory>());
    std::shared_ptr<Units::Factory> factory = std::make_shared<Units::Factory>(units);
    std::shared_ptr<Sessions::Storage> sessions =
        std::make_shared<Sessions::Storage>(std::make_shared<Sessions::PresenterFactory>());
    std::shared_ptr<ModelSerializer> serializer;

    World() {
        auto session = std::make_shared<Quorvel::Game::Session::SessionModel>();
        session->SetGameSessionDescription(std::make_shared<Quorvel::Game::Session::GameSessionDescription>());
        sessions->Add(std::shared_ptr<Quorvel::Game::Session::ISession>(session));
        serializer = std::make_shared<ModelSerializer>(
            std::vector<std::shared_ptr<MS::ISerializedStorage>>{units},
            std::vector<std::shared_ptr<MS::ISerializableModelFactory>>{factory}, sessions,
            [](const std::string&) {}, nullptr, nullptr);
    }
};

void BM_SaveMatch(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        std::static_pointer_cast<UnitModel>(world.factory->Create())->Fill(i);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = world.serializer->GetGameStateAsBase64(false);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveMatch)->Unit(benchmark::kMillisecond);

void BM_LoadMatch(benchmark::State& state) {
    std::string text;
    {
        World source;
        for (int i = 0; i < 1000; ++i) {
            std::static_pointer_cast<UnitModel>(source.factory->Create())->Fill(i);
        }
        text = source.serializer->GetGameStateAsBase64(false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        world->serializer->DeserializeAll(text);
        benchmark::DoNotOptimize(world->units->Entities().size());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_LoadMatch)->Unit(benchmark::kMillisecond);

}  // namespace
