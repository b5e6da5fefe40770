// Whole-scene benchmark: runs the game exactly as motocity does (same command line, same
// content), with two timing probes bracketing every frame-loop hook, and prints the mean cost
// per frame of each phase of the loop plus what the renderer drew, once the game quits.
// Environment: MC_BENCH_WARMUP frames skipped after the last scene load (default 60);
// MC_BENCH_LEVEL forces the graphics level 0..2 every frame; MC_BENCH_UNCAPPED=0 keeps the
// desktop driver's frame-rate limit (by default it is lifted so frames run back to back);
// MC_BENCH_NULL_RENDER=1 adds the null renderer (culling, counting, Draw2D reset) to a headless
// run, which the launcher's headless path does not install.
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif
#include "GameModules.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/SceneManager.h"
#include "platform/core/LaunchRegistry.h"
#include "platform/drivers/Launcher.h"
#include "platform/render/NullRenderService.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"

using namespace mc;

namespace {

using Clock = std::chrono::steady_clock;

// The phases of one frame, each ending at a probe mark (see Engine::runFrame for the order).
enum Phase {
    kOutside,      // driver: input frame, automation runner, buffer swap, frame-rate limit
    kFrameBegin,   // services' frameBegin (window events, UI pointer handling)
    kFixedUpdate,  // components' fixedUpdate (and the starts before the first step)
    kPhysics,      // services' beforeFixedStep + fixedStep (world step, contact/trigger events)
    kUpdate,       // pending starts and components' update
    kAfterUpdate,  // services' afterUpdate
    kLate,         // timed sequences, delayed calls, lateUpdate, tweens, afterLateUpdate
    kRender,       // services' render (GL renderer, or null renderer culling and counting)
    kEndOfFrame,   // end-of-frame waits, deferred destruction, scene load, services' endOfFrame
    kPhases
};
const char* kPhaseNames[kPhases] = {
    "outside_frame", "frame_begin",        "fixed_update", "physics",     "update",
    "after_update",  "late_update_tweens", "render",       "end_of_frame"};

// CPU time in milliseconds of the whole process (every thread, the software rasteriser's too) or
// of the calling thread. On a shared machine these move far less than wall time does.
double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Shared state of the two probes.
struct Recorder {
    Clock::time_point last{};
    Clock::time_point frameStart{};
    bool haveLast = false;
    bool inFrame = false;
    std::array<double, kPhases> frameMs{};
    std::array<double, kPhases> totalMs{};
    std::vector<double> frameWallMs;  // start-to-start of measured frames
    int framesSinceLoad = 0;
    int framesTotal = 0;
    int measured = 0;
    int warmup = envInt("MC_BENCH_WARMUP", 60);
    int forcedLevel = envInt("MC_BENCH_LEVEL", -1);
    bool uncapped = envInt("MC_BENCH_UNCAPPED", 1) != 0;
    int fixedSteps = 0, fixedStepsMeasured = 0;
    double lights = 0, drawCalls = 0, triangles = 0, visible = 0, culled = 0, rendererMs = 0;
    int renderFrames = 0;
    // CPU time at the first measured frame's start and at the last one's end.
    double processCpuStart = -1, threadCpuStart = -1, processCpuEnd = 0, threadCpuEnd = 0;
    bool printed = false;
    // Start-up and scene loads: from the program's start (or a load's unloading step) to the
    // end of the first frame drawn with the new scene.
    Clock::time_point programStart = Clock::now();
    Clock::time_point loadStart = programStart;
    bool loadOpen = true, loadBuilt = false;  // the first scene loads from the program's start
    double firstFrameMs = -1;
    std::vector<std::pair<std::string, double>> loads;

    void loadBegins() {
        if (loadOpen) return;  // the first scene's clock already runs from the program's start
        loadStart = Clock::now();
        loadOpen = true;
        loadBuilt = false;
    }
    void frameDrawn() {
        if (!loadOpen || !loadBuilt) return;
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
        if (firstFrameMs < 0)
            firstFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - programStart).count();
        loads.emplace_back(SceneManager::activeScene(), ms);
        loadOpen = false;
    }

    void mark(Phase p) {
        const auto now = Clock::now();
        if (haveLast) frameMs[p] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        haveLast = true;
    }
    bool measuring() const { return framesSinceLoad > warmup; }

    void beginFrame() {
        const auto now = Clock::now();
        if (inFrame && measuring()) {
            frameWallMs.push_back(
                std::chrono::duration<double, std::milli>(now - frameStart).count());
            for (int i = 0; i < kPhases; ++i) totalMs[i] += frameMs[i];
            ++measured;
            fixedStepsMeasured += fixedSteps;
            processCpuEnd = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            threadCpuEnd = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
        frameMs.fill(0);
        fixedSteps = 0;
        frameStart = now;
        inFrame = true;
        ++framesTotal;
        ++framesSinceLoad;
        if (measuring() && processCpuStart < 0) {  // this frame is the first one measured
            CALLGRIND_START_INSTRUMENTATION;
            processCpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            threadCpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
        if (uncapped) Application::setTargetFrameRate(0);
        if (forcedLevel >= 0) QualitySettings::setLevel(forcedLevel);
    }

    void sampleRender() {
        if (!measuring()) return;
        const RenderStats& s = RenderStats::last();
        if (s.frames == 0) return;  // no renderer in this run
        drawCalls += s.drawCalls;
        triangles += static_cast<double>(s.triangles);
        visible += s.visibleRenderers;
        culled += s.culledRenderers;
        rendererMs += s.renderCpuMs;
        lights += s.lights;
        ++renderFrames;
    }

    void print() {
        if (printed) return;
        CALLGRIND_STOP_INSTRUMENTATION;
        printed = true;
        std::printf("bench: frames=%d measured=%d warmup=%d level=%d\n", framesTotal, measured,
                    warmup, QualitySettings::level());
        if (firstFrameMs >= 0) std::printf("bench: first_frame_ms=%.1f\n", firstFrameMs);
        for (const auto& [scene, ms] : loads)
            std::printf("bench: scene_load %s ms=%.1f\n", scene.c_str(), ms);
        if (measured == 0) return;
        std::vector<double> w = frameWallMs;
        std::sort(w.begin(), w.end());
        double sum = 0;
        for (double x : w) sum += x;
        std::printf("bench: wall_ms_per_frame mean=%.4f median=%.4f p95=%.4f max=%.4f\n",
                    sum / measured, w[w.size() / 2], w[std::min(w.size() - 1, w.size() * 95 / 100)],
                    w.back());
        double game = 0;
        for (int i = 0; i < kPhases; ++i) {
            std::printf("bench: phase %s ms_per_frame=%.4f\n", kPhaseNames[i],
                        totalMs[i] / measured);
            if (i != kOutside && i != kRender) game += totalMs[i];
        }
        std::printf(
            "bench: game_work_ms_per_frame=%.4f (all phases but render and outside_frame)\n",
            game / measured);
        if (processCpuStart >= 0)
            std::printf("bench: cpu_ms_per_frame process=%.4f main_thread=%.4f\n",
                        (processCpuEnd - processCpuStart) / measured,
                        (threadCpuEnd - threadCpuStart) / measured);
        std::printf("bench: fixed_steps_per_frame=%.3f\n",
                    static_cast<double>(fixedStepsMeasured) / measured);
        if (renderFrames > 0)
            std::printf(
                "bench: render draw_calls=%.1f triangles=%.0f visible=%.1f culled=%.1f lights=%.1f renderer_cpu_ms=%.4f\n",
                drawCalls / renderFrames, triangles / renderFrames, visible / renderFrames,
                culled / renderFrames, lights / renderFrames, rendererMs / renderFrames);
        else
            std::printf("bench: render none (no renderer service in this run)\n");
        std::fflush(stdout);
    }
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

// Runs first (first = true) or last within every hook of the frame loop.
class Probe final : public EngineService {
public:
    explicit Probe(bool first) : first_(first) {}
    const char* serviceName() const override {
        return first_ ? "BenchProbeFirst" : "BenchProbeLast";
    }
    int serviceOrder() const override { return first_ ? INT_MIN + 1 : INT_MAX - 1; }

    void frameBegin() override {
        Recorder& r = recorder();
        if (first_) {
            r.mark(kOutside);
            r.beginFrame();
        } else {
            r.mark(kFrameBegin);
        }
    }
    void beforeFixedStep(float) override {
        if (first_) recorder().mark(kFixedUpdate);
    }
    void fixedStep(float) override {
        if (first_) return;
        recorder().mark(kPhysics);
        ++recorder().fixedSteps;
    }
    void afterUpdate() override { recorder().mark(first_ ? kUpdate : kAfterUpdate); }
    void render() override {
        if (first_) {
            recorder().mark(kLate);
        } else {
            recorder().mark(kRender);
            recorder().sampleRender();
            recorder().frameDrawn();
        }
    }
    void endOfFrame() override {
        if (!first_) recorder().mark(kEndOfFrame);
    }
    void sceneUnloading() override {
        if (first_) recorder().loadBegins();
    }
    void sceneLoaded() override {
        if (first_) recorder().framesSinceLoad = 0;
        if (!first_) recorder().loadBuilt = true;
    }
    void shutdown() override {
        if (!first_) recorder().print();
    }

private:
    bool first_;
};

}  // namespace

int main(int argc, char** argv) {
    recorder();  // its clock starts with the program
    LaunchRegistry::addStartupHook([] {
        Engine::instance().addService(std::make_unique<Probe>(true));
        Engine::instance().addService(std::make_unique<Probe>(false));
        if (LaunchRegistry::options().headless && envInt("MC_BENCH_NULL_RENDER", 0) != 0 &&
            !Engine::instance().service<NullRenderService>())
            Engine::instance().addService(std::make_unique<NullRenderService>());
    });
    const int rc = Launcher::run(argc, argv, &registerGameModules);
    recorder().print();
    return rc;
}
