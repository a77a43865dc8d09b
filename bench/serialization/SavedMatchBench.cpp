/*
 * Times saving 1,000 units to Base64 text and loading them back, each beside a floor that does the
 * same with plain structs. Both sides take their property values from the same formulas over seeds
 * 0 to 999. On the model side the factory in World creates the units, Fill sets them, and the
 * serializer writes or reads the text. On the floor side BareUnits feeds BareSave, and
 * BM_LoadMatch_Floor reads the fields back in the order BareSave wrote them, so the two must
 * change together.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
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
    // The properties are members, so they are already constructed when this body hands them to
    // Save.
    explicit UnitModel(int id = 0) : SerializableModel(id) {
        // The entries' names, like a kind's literal names, are made once.
        static const std::array<std::string, 40> names = [] {
            std::array<std::string, 40> n;
            for (std::size_t i = 0; i < 10; ++i) {
                const char digit = static_cast<char>('0' + i);
                // Braces make a string of two characters, such as "I3"; parentheses would pick the
                // count-and-character constructor. The four kinds take turns, so entry 4 * i + 2
                // is bool number i: names[14] is "B3".
                n[4 * i] = std::string{'I', digit};
                n[4 * i + 1] = std::string{'F', digit};
                n[4 * i + 2] = std::string{'B', digit};
                n[4 * i + 3] = std::string{'V', digit};
            }
            return n;
        }();
        for (std::size_t i = 0; i < 10; ++i) {
            Save(names[4 * i], ints_[i]);
            Save(names[4 * i + 1], floats_[i]);
            Save(names[4 * i + 2], bools_[i]);
            Save(names[4 * i + 3], vectors_[i]);
        }
        RegisterDataStreams({});
    }
    // BareUnits repeats these formulas, so a change here must be made there too or the floor no
    // longer carries the same data. With seed 3 the ints run from 3 to 12, the floats from 1.5 to
    // 10.5, and the first bool is true because 3 is odd.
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

struct UnitKind
    : Quor::MVRP::Installer::ModelKindDefinition<IUnit, UnitModel,
                                                 Quor::MVRP::Presenter::EmptyReactivePresenter<UnitModel>> {};
using Units = Quor::MVRP::Installer::ModelKind<UnitKind>;
using Sessions = Quor::MVRP::Installer::ModelKind<Quorvel::Game::Session::SessionKind>;

// Everything one match needs to be saved or loaded. The member initialisers run in declaration
// order, so units must stay above factory, which is built from it.
struct World {
    std::shared_ptr<Units::Storage> units =
        std::make_shared<Units::Storage>(std::make_shared<Units::PresenterFactory>());
    std::shared_ptr<Units::Factory> factory = std::make_shared<Units::Factory>(units);
    std::shared_ptr<Sessions::Storage> sessions =
        std::make_shared<Sessions::Storage>(std::make_shared<Sessions::PresenterFactory>());
    std::shared_ptr<ModelSerializer> serializer;

    World() {
        auto session = std::make_shared<Quorvel::Game::Session::SessionModel>();
        session->SetGameSessionDescription(
            std::make_shared<Quorvel::Game::Session::GameSessionDescription>());
        sessions->Add(std::shared_ptr<Quorvel::Game::Session::ISession>(session));
        // The serializer gets the same units storage that the factory was built on, so units made
        // through the factory and those it saves share one storage. The session is added before
        // this point, and the message callback drops its text.
        serializer = std::make_shared<ModelSerializer>(
            std::vector<std::shared_ptr<MS::ISerializedStorage>>{units},
            std::vector<std::shared_ptr<MS::ISerializableModelFactory>>{factory}, sessions,
            [](const std::string&) {}, nullptr, nullptr);
    }
};

void BM_SaveMatch(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        // Fill exists only on UnitModel, hence the downcast. It is unchecked and relies on
        // UnitKind naming UnitModel as the model of this kind.
        std::static_pointer_cast<UnitModel>(world.factory->Create())->Fill(i);
    }
    std::size_t bytes = 0;
    // The units are built before the loop and stay out of the timing; releasing each text is part
    // of it.
    for (auto _ : state) {
        auto text = world.serializer->GetGameStateAsBase64(false);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    // The throughput counts Base64 characters produced, not the bytes they encode.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveMatch)->Unit(benchmark::kMillisecond);

void BM_LoadMatch(benchmark::State& state) {
    std::string text;
    {
        // The inner scope destroys the source world before timing starts, so only its text
        // remains.
        World source;
        for (int i = 0; i < 1000; ++i) {
            std::static_pointer_cast<UnitModel>(source.factory->Create())->Fill(i);
        }
        text = source.serializer->GetGameStateAsBase64(false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh world for each iteration means that no load meets units left by the one before.
        // Building it and tearing it down both happen with the clock paused.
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

// The floors: the same 1,000 units as plain structs, appended field by field into one byte
// buffer in the frame's layout (id, patch length, patch) and encoded as Base64 into a
// string sized once; read back by decoding into a buffer sized once and copying the fields
// out into the structs.
struct BareUnit {
    std::int32_t id = 0;
    std::array<std::int32_t, 10> ints{};
    std::array<float, 10> floats{};
    std::array<bool, 10> bools{};
    std::array<glm::vec3, 10> vectors{};
};
// Ten rounds of an int, a float, a bool stored as one byte and a vector of three floats: 10 * 21 =
// 210 bytes. It must match what BareSave writes per unit after the id and length.
constexpr std::size_t kBarePatch = 10 * (4 + 4 + 1 + 12);

std::vector<BareUnit> BareUnits() {
    std::vector<BareUnit> units(1000);
    for (int seed = 0; seed < 1000; ++seed) {
        auto& u = units[static_cast<std::size_t>(seed)];
        u.id = seed + 1;
        for (int i = 0; i < 10; ++i) {
            const auto k = static_cast<std::size_t>(i);
            u.ints[k] = seed + i;
            u.floats[k] = static_cast<float>(seed) * 0.5f + static_cast<float>(i);
            u.bools[k] = ((seed + i) & 1) != 0;
            u.vectors[k] = glm::vec3(static_cast<float>(i), static_cast<float>(seed), 1.0f);
        }
    }
    return units;
}

// A character's position is the 6-bit value it stands for; the loader builds its reverse table
// from this same string.
constexpr char kBareAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class T>
void BarePut(std::uint8_t*& at, const T& value) {
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
}
template <class T>
void BareTake(const std::uint8_t*& at, T& value) {
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
}

// The caller owns the frame buffer and passes it again, so after the first call with the same
// number of units its resize needs no new allocation.
std::string BareSave(const std::vector<BareUnit>& units, std::vector<std::uint8_t>& frame) {
    // An 8-byte header, then 8 + 210 bytes per unit: 218,008 bytes for 1,000 units. The writes
    // below do not check bounds, so this sum must cover every one of them.
    frame.resize(8 + units.size() * (8 + kBarePatch));
    std::uint8_t* at = frame.data();
    BarePut(at, std::int32_t{0});
    BarePut(at, static_cast<std::int32_t>(units.size()));
    for (const auto& u : units) {
        BarePut(at, u.id);
        BarePut(at, static_cast<std::int32_t>(kBarePatch));
        for (std::size_t k = 0; k < 10; ++k) {
            BarePut(at, u.ints[k]);
            BarePut(at, u.floats[k]);
            *at++ = u.bools[k] ? 1 : 0;
            BarePut(at, u.vectors[k].x);
            BarePut(at, u.vectors[k].y);
            BarePut(at, u.vectors[k].z);
        }
    }
    // Rounds up to whole groups of four characters, 290,680 for the 218,008 bytes. Filling with
    // '=' puts the padding in place beforehand, as the tail below overwrites only the characters
    // that carry data.
    std::string text((frame.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    // Three bytes become four 6-bit indices: 1, 2, 3 give 0, 16, 8, 3, which is "AQID". Writing
    // the test as i + 2 < size avoids the unsigned wrap that size - 2 would have on a short frame.
    for (; i + 2 < frame.size(); i += 3, out += 4) {
        const std::uint32_t n =
            (std::uint32_t{frame[i]} << 16) | (std::uint32_t{frame[i + 1]} << 8) | frame[i + 2];
        out[0] = kBareAlphabet[n >> 18];
        out[1] = kBareAlphabet[(n >> 12) & 63];
        out[2] = kBareAlphabet[(n >> 6) & 63];
        out[3] = kBareAlphabet[n & 63];
    }
    // One or two bytes are left over. A single byte 1 gives "AQ==", and two bytes fill a third
    // character and leave one '='.
    if (i < frame.size()) {
        const std::uint32_t n =
            (std::uint32_t{frame[i]} << 16) | (i + 1 < frame.size() ? std::uint32_t{frame[i + 1]} << 8 : 0);
        out[0] = kBareAlphabet[n >> 18];
        out[1] = kBareAlphabet[(n >> 12) & 63];
        if (i + 1 < frame.size()) {
            out[2] = kBareAlphabet[(n >> 6) & 63];
        }
    }
    return text;
}

void BM_SaveMatch_Floor(benchmark::State& state) {
    const auto units = BareUnits();
    std::vector<std::uint8_t> frame;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = BareSave(units, frame);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
// The _Floor suffix is what the reporter uses to pair this result with BM_SaveMatch.
BENCHMARK(BM_SaveMatch_Floor)->Unit(benchmark::kMillisecond);

void BM_LoadMatch_Floor(benchmark::State& state) {
    std::vector<std::uint8_t> scratch;
    const std::string text = BareSave(BareUnits(), scratch);
    // Entries start at zero and '=' is never set, so padding decodes as zero bits, which are cut
    // off afterwards.
    std::array<std::uint8_t, 256> decode{};
    for (std::uint8_t i = 0; i < 64; ++i) {
        decode[static_cast<unsigned char>(kBareAlphabet[i])] = i;
    }
    for (auto _ : state) {
        // "==" is tested first because such a text also ends with a single '='.
        const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
        // The buffer has room for the padding too, so the loop can write three bytes for each
        // group: 218,010 here, cut to 218,008 below.
        std::vector<std::uint8_t> frame(text.size() / 4 * 3);
        std::uint8_t* out = frame.data();
        for (std::size_t i = 0; i < text.size(); i += 4, out += 3) {
            const std::uint32_t n = (std::uint32_t{decode[static_cast<unsigned char>(text[i])]} << 18) |
                                    (std::uint32_t{decode[static_cast<unsigned char>(text[i + 1])]} << 12) |
                                    (std::uint32_t{decode[static_cast<unsigned char>(text[i + 2])]} << 6) |
                                    decode[static_cast<unsigned char>(text[i + 3])];
            out[0] = static_cast<std::uint8_t>(n >> 16);
            out[1] = static_cast<std::uint8_t>(n >> 8);
            out[2] = static_cast<std::uint8_t>(n);
        }
        frame.resize(frame.size() - padding);
        // Skips the leading zero that BareSave writes before the count. The pointer is taken after
        // the resize, which only shrinks the buffer.
        const std::uint8_t* at = frame.data() + 4;
        std::int32_t count = 0;
        BareTake(at, count);
        std::vector<BareUnit> units(static_cast<std::size_t>(count));
        for (auto& u : units) {
            std::int32_t length = 0;
            BareTake(at, u.id);
            // The length is read only to move past it, as the fields have fixed sizes.
            BareTake(at, length);
            for (std::size_t k = 0; k < 10; ++k) {
                BareTake(at, u.ints[k]);
                BareTake(at, u.floats[k]);
                u.bools[k] = *at++ != 0;
                BareTake(at, u.vectors[k].x);
                BareTake(at, u.vectors[k].y);
                BareTake(at, u.vectors[k].z);
            }
        }
        benchmark::DoNotOptimize(units.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_LoadMatch_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
