// Reading the tags of songs, as the dialog of names from tags will: against opening each song
// and reading its first 64 KB.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Baselines.h"
#include "BenchDirectory.h"
#include "Songs.h"
#include "platform/AudioTags.h"

namespace tobrelk::bench {
namespace {

constexpr int kSongs = 10000;
// MPEG frames after the tag: 83 KB, more than the baseline reads, as any song holds.
constexpr int kFrames = 200;

// `kSongs` MP3 files, each with an ID3v2.4 tag of every field the reader gives, then its
// audio, named in `names`. Made once for every run that needs them.
struct SongDirectory : BenchDirectory {
    SongDirectory();
    std::vector<std::string> names;
};

SongDirectory::SongDirectory() : BenchDirectory(0, 0) {
    const std::string song = path() + "/template";
    testing::writeSong(song, testing::SongFormat::Id3v24,
                       {"Les Zéphyrs", "Orchestre Nadir", "Nuits Blanches", "La Vie En Rose",
                        "3/12", "1/2", "2024-05-01", "Jazz"});
    std::ifstream in(song, std::ios::binary);
    const std::string tagged{std::istreambuf_iterator<char>(in), {}};
    std::remove(song.c_str());
    const std::string bytes = tagged + testing::untaggedSong(testing::SongFormat::Id3v24, kFrames);
    for (int i = 0; i < kSongs; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "song-%05d.mp3", i);
        names.emplace_back(name);
        std::ofstream(path() + "/" + name, std::ios::binary) << bytes;
    }
    sync();
}

const SongDirectory& songs() {
    static const SongDirectory made;
    return made;
}

void readTags(benchmark::State& state) {
    for (auto _ : state) {
        const auto tags = platform::readAudioTagsOf(songs().path(), songs().names,
                                                    [](std::size_t, std::size_t) { return true; });
        if (!tags || !tags->back() || !tags->back()->title) throw std::runtime_error("no title");
        benchmark::DoNotOptimize(tags);
    }
}

// The goal of reading the tags of songs: within twice opening each song and reading its first
// 64 KB, where an ID3v2 tag is.
void requiredReadTags(benchmark::State& state) {
    if (chdir(songs().path().c_str()) != 0) throw std::runtime_error("chdir failed");
    for (auto _ : state) benchmark::DoNotOptimize(readStartOfAll(songs().names, 65536));
    state.counters["goal"] = 2;
}

BENCHMARK(readTags)
    ->Name("ours/read the tags of songs")
    ->Arg(kSongs)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(requiredReadTags)
    ->Name("required/read the tags of songs")
    ->Arg(kSongs)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrelk::bench
