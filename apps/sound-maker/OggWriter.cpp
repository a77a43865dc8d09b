/*
 * Encodes one in-memory sample buffer to disk in a single pass. Samples go in chunks to libvorbis,
 * which cuts them into blocks; blocks become packets, libogg gathers the packets into pages, and
 * WritePage appends each page to the file. The header packets must enter the stream before any
 * audio. A zero-length write after the last sample marks the end, and the page that carries the
 * end flag stops the loop.
 */
#include "sound-maker/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace Quorvel::SoundMaker {

namespace {

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
                    float quality, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        // Only the info struct has been set up at this point, so it is all that needs clearing
        // before the early return.
        vorbis_info_clear(&info);
        error = "the encoder refuses these settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quorvel-sound-maker");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number: the same sounds give the same bytes.
    ogg_stream_init(&stream, 0x51564c31);

    ogg_packet header;
    ogg_packet headerComment;
    ogg_packet headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flush forces pages out even when they are not full, so the first audio packet starts on a
    // new page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        WritePage(out, page);
    }

    constexpr std::size_t CHUNK = 1024;
    std::size_t at = 0;
    bool end = false;
    while (!end) {
        const std::size_t count = std::min(CHUNK, samples.size() - at);
        // With 2500 samples the counts are 1024, 1024, 452 and then 0; that 0 tells the encoder
        // that no more input comes.
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, because the bitrate manager hands the packets out
            // below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (!end && ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(out, page);
                    end = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // The info is cleared last, since the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) {
        error = "writing " + file.string() + " failed";
        return false;
    }
    return true;
}

}  // namespace Quorvel::SoundMaker
