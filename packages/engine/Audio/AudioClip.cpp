/*
 * Works out a clip's length without decoding audio: it loads the whole file, takes the sample rate
 * from the first page and the final sample position from the last page, and divides the two. The
 * output is written only on success.
 */
#include "engine/Audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace Quorvel::Engine::Audio {

namespace {

constexpr std::size_t MAX_CLIP_FILE_BYTES = 64u << 20;
constexpr std::size_t PAGE_HEADER_BYTES = 27;

// Reads little-endian by starting at the highest byte: 80 BB 00 00 gives 0xBB80, which is 48000.
std::uint64_t ReadLe(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

}  // namespace

bool OggVorbisInfo::ReadLength(const std::filesystem::path& file, float& seconds) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    // The lower bound lets the fixed header fields be read unchecked; it also catches a failed
    // tellg, which returns -1.
    if (size < static_cast<std::streamoff>(PAGE_HEADER_BYTES) ||
        static_cast<std::size_t>(size) > MAX_CLIP_FILE_BYTES) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in || std::memcmp(bytes.data(), "OggS", 4) != 0) {
        return false;
    }
    // First page: its segment table, then the identification packet "\x01vorbis", version,
    // channels, rate.
    const std::size_t segments = bytes[26];
    const std::size_t packet = PAGE_HEADER_BYTES + segments;
    // The 16 bytes reach just past the rate field, at offsets 12 to 15 of the packet.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 ||
        std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0) {
        return false;
    }
    const auto rate = static_cast<std::uint32_t>(ReadLe(&bytes[packet + 12], 4));
    if (rate == 0) {
        return false;
    }
    // The last page's granule position is the number of samples per channel.
    for (std::size_t at = bytes.size() - PAGE_HEADER_BYTES + 1; at-- > 0;) {
        if (std::memcmp(&bytes[at], "OggS", 4) == 0) {
            const std::uint64_t granule = ReadLe(&bytes[at + 6], 8);
            // All ones is Ogg's mark for a page on which no packet ends, so it carries no
            // position.
            if (granule == ~std::uint64_t{0}) {
                return false;
            }
            // A granule of 96000 at 48000 Hz gives 2 seconds.
            seconds = static_cast<float>(static_cast<double>(granule) / rate);
            return true;
        }
    }
    return false;
}

}  // namespace Quorvel::Engine::Audio
