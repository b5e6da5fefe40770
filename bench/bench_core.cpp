// Core runtime costs: one frame with N updating components, and copying a 50-node template.
#include <benchmark/benchmark.h>
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace {

// Both benchmarks fill their nodes with this component. Its update turns the node a degree per
// frame, and its handle gives the copied template references to carry.
class Spinner final : public mc::Component {
    MC_COMPONENT(Spinner)
public:
    mc::Handle<mc::Node> other;
    float angle = 0;
    MC_HANDLES(other)
    void update() override {
        angle += 1.0f;
        transform().setLocalEulerAngles({0, angle, 0});
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    mc::Engine::resetAll();
    mc::Log::setEcho(false);
    for (int i = 0; i < state.range(0); ++i) mc::Node::create("n")->addComponent<Spinner>();
    // An untimed first frame keeps the components' start-up work out of the measurement.
    mc::Engine::instance().runFrame(1.0f / 60);
    for (auto _ : state) mc::Engine::instance().runFrame(1.0f / 60);
    // An item is one component in one frame: 1000 components over 500 iterations count as 500000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    mc::Engine::resetAll();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Instantiate50NodeTemplate(benchmark::State& state) {
    mc::Engine::resetAll();
    mc::Log::setEcho(false);
    mc::Node* root = mc::Node::createTemplate("Car");
    mc::Node* parent = root;
    for (int i = 1; i < 50; ++i) {
        // Parts 1 to 4 form a chain under the root, 5 to 9 the next, and so on.
        mc::Node* n = mc::Node::create("part", i % 5 == 0 ? root : parent);
        n->addComponent<Spinner>()->other = root;
        parent = n;
    }
    for (auto _ : state) {
        mc::Node* copy = mc::instantiate(root);
        benchmark::DoNotOptimize(copy);
        mc::destroy(copy);
        // Destruction is deferred to the end of a frame, so this frame removes the copy before the
        // next iteration; its cost is timed too.
        mc::Engine::instance().runFrame(0);
    }
    mc::Engine::resetAll();
}
BENCHMARK(BM_Instantiate50NodeTemplate);

}  // namespace

BENCHMARK_MAIN();
