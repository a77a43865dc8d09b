/*
 * Turns a match description and its opponents into a fixed byte layout and back. Writing appends
 * the header values and then each opponent; reading checks the length before each of these two
 * parts, decodes them, and fills the description last. The layout carries no field names or
 * version, so the write order and the read order must change together.
 */
#include <stdexcept>
#include <string>

#include "Game/Session/GameSessionDescriptionExtensions.h"
#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Game::Session {

using Quor::MVRP::Serialization::ByteArrayConverter;
using Quor::MVRP::Serialization::ByteBuffer;
using Quor::MVRP::Serialization::EndOfDataException;
namespace Bytes = Quor::MVRP::Serialization::Bytes;

// This order is the format: Deserialize reads the same five fields back in the same sequence.
void RemotePlayerSetup::AppendBytes(ByteBuffer& out) const {
    Bytes::AppendInt(out, SuperpowerId);
    Bytes::AppendInt(out, static_cast<std::int32_t>(Superweapon1));
    Bytes::AppendInt(out, static_cast<std::int32_t>(Superweapon2));
    Bytes::AppendInt(out, PersonalityRoll);
    Bytes::AppendInt(out, StrategyRoll);
}

ByteBuffer RemotePlayerSetup::GetBytes() const {
    ByteBuffer out;
    AppendBytes(out);
    return out;
}

RemotePlayerSetup RemotePlayerSetup::Deserialize(ByteArrayConverter& reader) {
    RemotePlayerSetup setup;
    setup.SuperpowerId = reader.ReadInt();
    setup.Superweapon1 = static_cast<Rockets::WeaponType>(reader.ReadInt());
    setup.Superweapon2 = static_cast<Rockets::WeaponType>(reader.ReadInt());
    setup.PersonalityRoll = reader.ReadInt();
    setup.StrategyRoll = reader.ReadInt();
    return setup;
}

ByteBuffer GameSessionDescriptionExtensions::GetDescriptionBytes(const IGameSessionDescription& description) {
    ByteBuffer out;
    const auto& weapons = description.SelectedSuperweapons();
    Bytes::AppendInt(out, description.SelectedSuperpower());
    // The header has exactly two weapon slots. A shorter list is padded with None and entries past
    // the second are not written, so the size stays fixed.
    Bytes::AppendInt(out,
                     static_cast<std::int32_t>(weapons.size() > 0 ? weapons[0] : Rockets::WeaponType::None));
    Bytes::AppendInt(out,
                     static_cast<std::int32_t>(weapons.size() > 1 ? weapons[1] : Rockets::WeaponType::None));
    Bytes::AppendBool(out, description.HardcoreMode());
    Bytes::AppendInt(out, static_cast<std::int32_t>(description.BotsSetup().size()));
    for (const auto& bot : description.BotsSetup()) {
        bot.AppendBytes(out);
    }
    return out;
}

void GameSessionDescriptionExtensions::SetDescriptionBytes(IGameSessionDescription& description,
                                                           const ByteBuffer& buffer, std::size_t& index) {
    // Three integers (12 bytes), the hardcore byte at offset 12 and the opponent count (4 bytes)
    // make 17; an opponent's five integers make 20.
    constexpr std::size_t kFixed = 17;
    constexpr std::size_t kPerBot = 20;
    if (buffer.size() < kFixed) {
        throw EndOfDataException("The saved match ends inside its description (" +
                                 std::to_string(buffer.size()) + " bytes)");
    }
    ByteArrayConverter reader(ByteBuffer(buffer.begin(), buffer.begin() + kFixed));
    int superpower = reader.ReadInt();
    // A braced list is evaluated left to right, so the first weapon is read before the second.
    // Function arguments would not promise that order.
    std::vector<Rockets::WeaponType> weapons{static_cast<Rockets::WeaponType>(reader.ReadInt()),
                                             static_cast<Rockets::WeaponType>(reader.ReadInt())};
    // Written as 0 or 1: any other byte is damage.
    if (buffer[12] > 1) {
        throw std::out_of_range("The saved match description's hardcore byte is " +
                                std::to_string(buffer[12]) + ", not 0 or 1");
    }
    bool hardcore = reader.ReadBool();
    std::int32_t count = reader.ReadInt();
    // Dividing the remaining bytes avoids multiplying an unchecked count. With 57 bytes, (57 - 17)
    // / 20 = 2, so a count of 3 is refused. The subtraction cannot wrap because shorter buffers
    // were turned away above. Bytes after the last opponent are allowed.
    if (count < 0 || static_cast<std::size_t>(count) > (buffer.size() - kFixed) / kPerBot) {
        throw EndOfDataException("The saved match description names " + std::to_string(count) +
                                 " opponents that its bytes cannot hold");
    }
    std::size_t total = kFixed + kPerBot * static_cast<std::size_t>(count);
    ByteArrayConverter bots(
        ByteBuffer(buffer.begin() + kFixed, buffer.begin() + static_cast<std::ptrdiff_t>(total)));
    std::vector<RemotePlayerSetup> setups;
    setups.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        setups.push_back(RemotePlayerSetup::Deserialize(bots));
    }
    // The setters wait until every opponent has been decoded, so a failed read never leaves a
    // half-filled description.
    description.SetSelectedSuperpower(superpower);
    description.SetSelectedSuperweapons(std::move(weapons));
    description.SetHardcoreMode(hardcore);
    description.SetBotsSetup(std::move(setups));
    // Advances the caller's position instead of setting it: two opponents add 17 + 40 = 57. The
    // position plays no part in where reading starts.
    index += total;
}

}  // namespace Quorvel::Game::Session
