/*
 * Runs the real start-up and a bare replay of its disk work, so the two can be compared.
 * WrittenByStartup steps the application out of its starting state and collects the files that
 * appeared in the folder. That list is in the form BareStartup takes, which reads the inputs with
 * plain system calls and then writes the listed files back. The folder must exist beforehand,
 * because listing a missing one throws.
 */
#include "StartupFloor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace Quorvel::Bench {

namespace {

// A file that cannot be opened gives the same empty vector as an empty file, and a read error ends
// the loop like the end of the file does. A subfolder met while listing therefore just adds no
// bytes.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::vector<char> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return bytes;
    }
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// Temporary file, write, fsync, rename over the target, fsync of the folder.
void BareCrashSafeWrite(const std::filesystem::path& path, const std::vector<char>& bytes) {
    // The temporary sits beside its target, so the rename stays within one file system and
    // replaces the target in one step. For example, "a.json" is first written as ".a.json.tmp".
    const auto temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A short write counts as a failure. The fsync has to come before the rename, or a crash could
    // leave the final name on data that never reached the disk.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0) {
        throw std::runtime_error("bare write failed");
    }
    ::close(fd);
    std::filesystem::rename(temporary, path);
    // The rename is an entry in the folder, so the folder needs its own fsync for the new name to
    // last through a crash.
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::unique_ptr<Application::ApplicationRun> StartToMenu(const std::filesystem::path& folder,
                                                         const std::filesystem::path& assets) {
    auto run = std::make_unique<Application::ApplicationRun>(folder, assets, 1.0f / 60.0f);
    // The loop ends on any state but Starting, so a caller that depends on the menu has to check
    // GetState itself.
    while (run->GetState() == Application::ApplicationRun::State::Starting) {
        run->Step();
    }
    return run;
}

std::vector<Written> WrittenByStartup(const std::filesystem::path& folder,
                                      const std::filesystem::path& assets) {
    // Only names are compared, so a file already present is left out even if start-up rewrites it.
    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        before.push_back(entry.path().filename().string());
    }
    // The run stays in scope until the bytes are copied, so its destructor cannot change what is
    // collected.
    const auto run = StartToMenu(folder, assets);
    std::vector<Written> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            written.push_back(Written{name, ReadAll(entry.path())});
        }
    }
    return written;
}

void BareStartup(const std::filesystem::path& folder, const std::filesystem::path& assets,
                 const std::vector<Written>& writes) {
    std::size_t fields = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Data")) {
        if (entry.path().extension() == ".csv") {
            const auto text = ReadAll(entry.path());
            // Each comma or newline ends one field: "a,b\nc,d\n" counts 4. Quoting is ignored, so
            // a comma inside quotes counts too.
            fields += static_cast<std::size_t>(
                std::count_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '\n'; }));
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Scenes")) {
        benchmark::DoNotOptimize(ReadAll(entry.path()).size());
    }
    benchmark::DoNotOptimize(ReadAll(assets / "Globe" / "world.qvw").size());
    // This comes before the writes, so files they add are not read in the same call.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        benchmark::DoNotOptimize(ReadAll(entry.path()).size());
    }
    for (const auto& file : writes) {
        BareCrashSafeWrite(folder / file.name, file.bytes);
    }
    benchmark::DoNotOptimize(fields);
}

}  // namespace Quorvel::Bench
