// Physics benchmark: one engine frame (one physics step with the vehicles' controllers and
// wheels) with 1, 4 and 20 test bikes driving on a plane; reports simulated seconds per wall
// second.
#include <benchmark/benchmark.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/vehicle/TestBike.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// Bikes are built once on a static box, then each timed iteration sets their inputs and runs one
// engine frame of exactly one fixed time step.
void BM_PhysicsStepVehicles(benchmark::State& state) {
    using namespace mc;
    Engine::resetAll();
    Engine::instance().addService(std::make_unique<PhysicsService>());
    Node* ground = Node::create("Ground");
    // The box is 1 thick, so its centre at -0.5 puts the top at height 0, where the bikes are
    // placed.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->size = {4000, 1, 4000};
    std::vector<VehicleController*> cars;
    for (int i = 0; i < state.range(0); ++i) {
        // Rows of five, 4 apart in x and 6 in z: bike 7 stands at x 8, z 6.
        Node* bike =
            buildTestBike({float(i % 5) * 4.0f, 0, float(i / 5) * 6.0f}, Quat::identity(), false);
        cars.push_back(bike->getComponent<VehicleController>());
    }
    Engine::instance().runFrame(Time::kFixedDeltaTime);
    int frame = 0;
    for (auto _ : state) {
        for (auto* c : cars) {
            c->throttleInput = 0.8f;
            // Steering swaps sides every 100 frames, starting at -0.3, so the bikes weave.
            c->steerInput = (frame / 100) % 2 ? 0.3f : -0.3f;
        }
        Engine::instance().runFrame(Time::kFixedDeltaTime);
        ++frame;
    }
    // The rate counter divides simulated seconds by elapsed time; above 1 is faster than real
    // time.
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(
        double(state.iterations()) * Time::kFixedDeltaTime, benchmark::Counter::kIsRate);
    Engine::resetAll();
}

}  // namespace

BENCHMARK(BM_PhysicsStepVehicles)->Arg(1)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
