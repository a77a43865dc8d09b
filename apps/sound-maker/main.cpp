// Makes every clip of the game: synthesized here, encoded as Ogg Vorbis into a folder.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "sound-maker/OggWriter.h"
#include "sound-maker/Synth.h"

int main(int argc, char** argv) {
    CLI::App app{"Synthesizes the game's sounds and music into Ogg Vorbis files."};
    std::string folder;
    // Applies when --quality is not given; the range check covers values from the command line.
    float quality = 0.0f;
    std::string only;
    app.add_option("folder", folder, "Where the .ogg files go (Assets/Audio/Clips)")->required();
    app.add_option("--quality", quality, "Vorbis VBR quality, -0.1 (smallest) to 1")
        ->check(CLI::Range(-0.1f, 1.0f));
    app.add_option("--only", only, "Make just this clip");
    CLI11_PARSE(app, argc, argv);

    // Creates missing parent folders too and accepts a folder that already exists; a real failure
    // throws.
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (const auto& clip : Quorvel::SoundMaker::AllClips()) {
        if (!only.empty() && clip.Name != only) {
            continue;
        }
        // Synthesis happens here, after the name filter, so --only doesn't spend time on the other
        // clips.
        const auto sound = clip.Make();
        const auto file = std::filesystem::path(folder) / (clip.Name + ".ogg");
        std::string error;
        // A clip that fails is reported and counted, and the loop goes on, so one bad file doesn't
        // hold back the rest; the count decides the exit code.
        if (!Quorvel::SoundMaker::WriteOggVorbis(file, sound.Samples(), sound.Rate(), quality, error)) {
            fmt::print(stderr, "{}: {}\n", clip.Name, error);
            ++failures;
            continue;
        }
        fmt::print("{} {:.2f} s {} bytes\n", file.string(), sound.Seconds(),
                   std::filesystem::file_size(file));
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
