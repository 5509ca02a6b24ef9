// Making picked colours transparent on a full-screen picture: the table against testing every
// pixel with every colour, and against a pass that only copies the pixels.
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "base/Transparency.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kOffset = 100;

std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A screen-like picture: smooth gradients over the whole colour range with a little noise.
wxImage ScreenPicture() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-6, 6);
    wxImage picture(kWidth, kHeight, false);
    unsigned char* rgb = picture.GetData();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x, rgb += 3) {
            rgb[0] = Clamp(x * 255 / (kWidth - 1) + noise(random));
            rgb[1] = Clamp(y * 255 / (kHeight - 1) + noise(random));
            rgb[2] = Clamp((x + y) % 256 + noise(random));
        }
    }
    picture.InitAlpha();
    return picture;
}

// Every pixel random: the table is looked up all over, the least friendly case for the cache.
wxImage NoisePicture() {
    std::mt19937 random(11);
    wxImage picture(kWidth, kHeight, false);
    unsigned char* rgb = picture.GetData();
    for (int i = 0; i < kWidth * kHeight * 3; ++i) rgb[i] = static_cast<unsigned char>(random());
    picture.InitAlpha();
    return picture;
}

// What a pick of a noisy green backdrop gives: 1,024 distinct colours close to each other.
std::vector<Rgb> PickedBackdrop() {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> spread(-20, 20);
    std::vector<Rgb> colours;
    while (colours.size() < 1024) {
        const Rgb colour{Clamp(40 + spread(random)), Clamp(200 + spread(random)),
                         Clamp(60 + spread(random))};
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    return colours;
}

const wxImage& Screen() {
    static const wxImage picture = ScreenPicture();
    return picture;
}

const wxImage& Noise() {
    static const wxImage picture = NoisePicture();
    return picture;
}

const std::vector<Rgb>& Picked() {
    static const std::vector<Rgb> colours = PickedBackdrop();
    return colours;
}

void BM_CopyPixels(benchmark::State& state) {
    const wxImage& source = Screen();
    wxImage target(kWidth, kHeight, false);
    target.InitAlpha();
    const std::size_t pixels = std::size_t(kWidth) * kHeight;
    for (auto _ : state) {
        std::memcpy(target.GetData(), source.GetData(), pixels * 3);
        std::memcpy(target.GetAlpha(), source.GetAlpha(), pixels);
        benchmark::DoNotOptimize(target.GetData());
        benchmark::ClobberMemory();
    }
}

template <void (*Clear)(wxImage&, const std::vector<Rgb>&, int)>
void RunClear(benchmark::State& state, const wxImage& source) {
    wxImage picture = source.Copy();
    for (auto _ : state) {
        Clear(picture, Picked(), kOffset);
        benchmark::DoNotOptimize(picture.GetAlpha());
        benchmark::ClobberMemory();
    }
}

// The table alone, the part of the cost that does not depend on the picture.
void BM_TableBuild(benchmark::State& state) {
    for (auto _ : state) {
        ColourTable table(Picked(), kOffset);
        benchmark::DoNotOptimize(&table);
    }
}

void BM_TableOnScreen(benchmark::State& state) {
    RunClear<ClearPickedColours>(state, Screen());
}
void BM_TableOnNoise(benchmark::State& state) {
    RunClear<ClearPickedColours>(state, Noise());
}
void BM_OneByOneOnScreen(benchmark::State& state) {
    RunClear<ClearPickedColoursOneByOne>(state, Screen());
}

}  // namespace

BENCHMARK(BM_CopyPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOnNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneByOneOnScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
