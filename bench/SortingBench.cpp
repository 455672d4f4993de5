// Sorting the processing list through the real window: by date taken, against opening each
// photo and reading its first 64 KB; by name, against a time.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>

#include "Baselines.h"
#include "BenchDirectory.h"
#include "Counts.h"
#include "Pictures.h"
#include "WindowFixture.h"

namespace tobrelk::bench {
namespace {

constexpr int kPhotos = 10000;
// The date the picture is written with, which each copy replaces with its own.
const std::string kTemplateDate = "2000:01:01 00:00:00";

// `kPhotos` small JPEG files of two cameras with an Exif date each, the dates spread over the
// order of the names. Made once for every run that needs them.
class PhotoDirectory {
  public:
    PhotoDirectory() : directory_(0, 0) {
        const std::string picture = directory_.path() + "/template";
        testing::writePicture(picture, "JPG", {kTemplateDate, "", "", ""});
        std::ifstream in(picture, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::remove(picture.c_str());
        const auto datePlace = bytes.find(kTemplateDate);
        if (datePlace == std::string::npos) throw std::runtime_error("no date in the picture");
        for (int i = 0; i < kPhotos; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%s-%05d.jpg", i % 2 == 0 ? "canon" : "nikon", i);
            names_.emplace_back(name);
            // A stride coprime with the count spreads the dates over the creation order.
            const std::time_t taken = 1700000000 + (static_cast<long long>(i) * 7919) % kPhotos;
            std::tm fields{};
            gmtime_r(&taken, &fields);
            char date[32];
            std::strftime(date, sizeof date, "%Y:%m:%d %H:%M:%S", &fields);
            std::string photo = bytes;
            photo.replace(datePlace, kTemplateDate.size(), date);
            std::ofstream(directory_.path() + "/" + name, std::ios::binary) << photo;
        }
        sync();
    }

    const std::string& path() const { return directory_.path(); }
    const std::vector<std::string>& names() const { return names_; }

  private:
    BenchDirectory directory_;
    std::vector<std::string> names_;
};

const PhotoDirectory& photos() {
    static const PhotoDirectory made;
    return made;
}

// Times `sort` on a processing list of `entries`, put back in their order before each run.
void timeSort(benchmark::State& state, const std::string& directory,
              const std::vector<std::string>& entries, QAction* window::TFormTobrelk::*sort) {
    WindowFixture window(directory);
    for (auto _ : state) {
        state.PauseTiming();
        window.form->ListBox1->items().assign(entries);
        QApplication::processEvents();
        state.ResumeTiming();
        (window.form.get()->*sort)->trigger();
        QApplication::processEvents();
    }
}

void sortByDateTaken(benchmark::State& state) {
    timeSort(state, photos().path(), photos().names(), &window::TFormTobrelk::mnuTriPriseDeVue);
}

// The goal of a sort by date taken: within 1.3 times opening each photo and reading its first
// 64 KB, where its Exif date is.
void requiredSortByDateTaken(benchmark::State& state) {
    if (chdir(photos().path().c_str()) != 0) throw std::runtime_error("chdir failed");
    for (auto _ : state) benchmark::DoNotOptimize(readStartOfAll(photos().names(), 65536));
    state.counters["goal"] = 1.3;
}

// Names whose numbers a byte order gets wrong ("photo10" before "photo9"), in the order of a
// listing.
std::vector<std::string> listedNames(const BenchDirectory& directory) {
    auto names = listNames(directory.path());
    std::erase_if(names, [](const std::string& name) { return name.front() == '.'; });
    return names;
}

void sortByName(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    timeSort(state, directory.path(), listedNames(directory), &window::TFormTobrelk::mnuTriNom);
    if (state.range(0) == 100000) state.counters["goal s"] = 0.2;
}

void baselineSortByName(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    const auto names = listedNames(directory);
    for (auto _ : state) {
        auto sorted = names;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted);
    }
}

BENCHMARK(sortByDateTaken)
    ->Name("ours/sort by date taken")
    ->Arg(kPhotos)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(requiredSortByDateTaken)
    ->Name("required/sort by date taken")
    ->Arg(kPhotos)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sortByName)->Name("ours/sort by name")->TOBRELK_COUNTS;
BENCHMARK(baselineSortByName)->Name("baseline/sort by name")->TOBRELK_COUNTS;

}  // namespace
}  // namespace tobrelk::bench
