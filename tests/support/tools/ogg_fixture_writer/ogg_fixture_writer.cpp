// Writes the Ogg Vorbis files the decoding tests read: 0.5 s of a 440 Hz tone, mono
// 22050 Hz, once with a nominal bitrate in its stream header and once without; and a long
// one (stereo 44100 Hz, the tone under noise so that it passes 102400 bytes) for the
// tests that read sounds in chunks.
// A program of its own because libvorbis and the decoder the product links export the
// same symbol names.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kToneHz = 440.0;

struct Tone {
    int channels = 1;
    int rate = 22050;
    int frames = 22050 / 2;
    bool nominal = false;
    float quality = 0.4f;
    double noise = 0.0;  // amplitude of the noise under the tone
};
// Offset of the nominal bitrate in the identification header packet: packet type,
// "vorbis", version, channels, rate, maximum bitrate.
constexpr long kNominalOffset = 1 + 6 + 4 + 1 + 4 + 4;

bool WritePages(std::FILE* out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, out) != static_cast<size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

bool WriteTone(const std::string& path, const Tone& tone) {
    const bool nominal = tone.nominal;
    vorbis_info info;
    vorbis_info_init(&info);
    const int setup = nominal ? vorbis_encode_init(&info, tone.channels, tone.rate, -1, 48000, -1)
                              : vorbis_encode_init_vbr(&info, tone.channels, tone.rate, tone.quality);
    if (setup != 0) return false;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 440);

    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    if (!nominal) {
        for (int i = 0; i < 4; ++i) id.packet[kNominalOffset + i] = 0;
    }
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);

    // Written beside and renamed over the file: suites may be reading the folder meanwhile.
    const std::string partial = path + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    bool ok = out != nullptr && WritePages(out, stream, true);

    float** buffer = vorbis_analysis_buffer(&dsp, tone.frames);
    uint32_t seed = 12345;
    for (int i = 0; i < tone.frames; ++i) {
        for (int c = 0; c < tone.channels; ++c) {
            seed = seed * 1103515245u + 12345u;
            const double noise = tone.noise * (static_cast<double>(seed >> 8) / (1u << 24) * 2.0 - 1.0);
            buffer[c][i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * kToneHz * i / tone.rate) + noise);
        }
    }
    vorbis_analysis_wrote(&dsp, tone.frames);
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            ok = ok && WritePages(out, stream, false);
        }
    }
    ok = ok && WritePages(out, stream, true);
    if (out && std::fclose(out) != 0) ok = false;
    ok = ok && std::rename(partial.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(partial.c_str());

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ogg_fixture_writer FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Tone nominal{.nominal = true};
    const Tone plain{};
    const Tone long_{.channels = 2, .rate = 44100, .frames = 44100 * 4, .quality = 0.7f, .noise = 0.3};
    if (!WriteTone(folder + "/tone440_nominal.ogg", nominal) || !WriteTone(folder + "/tone440_no_nominal.ogg", plain) ||
        !WriteTone(folder + "/tone440_long.ogg", long_)) {
        std::fprintf(stderr, "ogg_fixture_writer: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
