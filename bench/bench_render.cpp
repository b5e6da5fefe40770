// Render benchmark: the render test scene plus a grid of city blocks and street lamps, drawn
// at 1280x720 at each graphics level. Reports frame time, draw calls and triangles per frame.
// Run under a display (e.g. xvfb-run -a -s "-screen 0 1280x720x24" bench_render); without one
// it measures the null renderer's culling and counting only.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/drivers/DesktopDriver.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/StaticBatcher.h"

using namespace mc;

namespace {

std::unique_ptr<Driver> g_driver;

// Blocks of varied height on a 60 x 40 grid around the test scene (2400 objects sharing a
// handful of meshes and materials, as the city does), with a lamp every fourth block.
void buildReferenceScene() {
    buildRenderTestScene();
    std::shared_ptr<Mesh> block = std::make_shared<Mesh>();
    MeshBuilder(*block).place({0, 0.5f, 0}).box({1, 1, 1});
    block->touch();
    std::shared_ptr<Material> mats[4];
    const unsigned colours[4] = {0xc8b89a, 0x9aa7b8, 0xb87060, 0xd8d8d0};
    for (int i = 0; i < 4; ++i) {
        mats[i] = std::make_shared<Material>("Standard");
        mats[i]->setColor(Color::hex(colours[i]));
    }
    Node* city = Node::create("City");
    for (int z = 0; z < 40; ++z)
        for (int x = 0; x < 60; ++x) {
            if (std::abs(x - 30) < 4 && z < 6) continue;  // keep the test scene clear
            Node* n = Node::create("Block", city);
            float h = 3.0f + static_cast<float>((x * 7 + z * 13) % 9) * 2.5f;
            n->transform().setLocalPosition({(x - 30) * 9.0f, 0, 12.0f + z * 9.0f});
            n->transform().setLocalScale({6, h, 6});
            auto* r = n->addComponent<MeshRenderer>();
            r->mesh = block;
            r->materials = {mats[(x + z) % 4]};
            if ((x + z) % 4 == 0) {
                auto* l = n->addComponent<Light>();
                l->type = Light::Type::Point;
                l->range = 12;
                l->color = Color(1, 0.8f, 0.5f, 1);
            }
        }
}

// The same scene with the city blocks merged by StaticBatcher.
void buildBatchedScene() {
    buildReferenceScene();
    StaticBatcher::combine(Node::findByName("City"));
}

void BM_RenderFrame(benchmark::State& state) {
    const char* scene = state.range(1) ? "RenderBenchBatched" : "RenderBench";
    if (SceneManager::activeScene() != scene) {
        SceneManager::load(scene);
        g_driver->run(nullptr);  // the load happens at the end of this frame
    }
    QualitySettings::setLevel(static_cast<int>(state.range(0)));
    for (int i = 0; i < 5; ++i) g_driver->run(nullptr);  // warm up: uploads, shadow map
    for (auto _ : state) g_driver->run(nullptr);
    const RenderStats& s = RenderStats::last();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["visible"] = s.visibleRenderers;
    state.counters["culled"] = s.culledRenderers;
    state.counters["render_cpu_ms"] = s.renderCpuMs;
    std::printf(
        "%s, level %s: %d draw calls, %lld triangles, %d visible, %d culled, renderer CPU %.2f ms\n",
        scene, QualitySettings::levelName(QualitySettings::level()), s.drawCalls,
        static_cast<long long>(s.triangles), s.visibleRenderers, s.culledRenderers, s.renderCpuMs);
}
BENCHMARK(BM_RenderFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"level", "batched"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LaunchOptions o;
    o.windowW = 1280;
    o.windowH = 720;
    o.maxFrames = 1;  // each run() call is one frame
    g_driver = makeDesktopDriver(o);
    Application::setTargetFrameRate(0);
    std::printf("driver: %s\n", g_driver->name());
    SceneManager::registerScene("RenderBench", &buildReferenceScene);
    SceneManager::registerScene("RenderBenchBatched", &buildBatchedScene);
    benchmark::RunSpecifiedBenchmarks();
    if (auto* r = Engine::instance().service<RenderService>()) {
        r->screenshot("render-bench.png");
        g_driver->run(nullptr);
    }
    g_driver.reset();
    Engine::resetAll();
    benchmark::Shutdown();
    return 0;
}
