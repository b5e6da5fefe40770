// Bike content generation cost: one bike template, the whole bike catalogue through the
// resource registry (first loads), and one vinyl texture. Reported, never asserted.
#include <benchmark/benchmark.h>
#include "content/bikes/BikeContent.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/BikeTemplateBuilder.h"
#include "content/bikes/VinylTextures.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace mc {

static void BM_BuildOneBikeTemplate(benchmark::State& state) {
    Engine::resetAll();
    Log::setEcho(false);
    registerBikeContent();
    const BikeSpec* spec = BikeCatalog::find("040");
    Resources::loadTemplate("CarPrefabs/040_Car");  // shared materials and wheels made once
    for (auto _ : state) benchmark::DoNotOptimize(BikeTemplateBuilder::buildCar(*spec));
    Engine::resetAll();
}
BENCHMARK(BM_BuildOneBikeTemplate)->Unit(benchmark::kMillisecond);

static void BM_LoadAllBikeContent(benchmark::State& state) {
    Log::setEcho(false);
    for (auto _ : state) {
        Engine::resetAll();
        registerBikeContent();
        for (const std::string& id : bikeIds()) {
            benchmark::DoNotOptimize(Resources::loadTemplate("CarPrefabs/" + id + "_Car"));
            benchmark::DoNotOptimize(
                Resources::loadTemplate("CarPartsSimple/" + id + "_PartsSimple"));
        }
        benchmark::DoNotOptimize(Resources::list("Wheels/Rims/").size());
    }
    Engine::resetAll();
}
BENCHMARK(BM_LoadAllBikeContent)->Unit(benchmark::kMillisecond);

static void BM_VinylTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(VinylTextures::make("Camouflage", 2));
}
BENCHMARK(BM_VinylTexture)->Unit(benchmark::kMillisecond);

}  // namespace mc

BENCHMARK_MAIN();
