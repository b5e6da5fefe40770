// The desktop driver: an SDL2 window with an OpenGL 3.3 core context, the GL renderer, real
// frame times limited to the target frame rate, and the window system's input. Without a
// usable display it falls back to the headless driver (with the null renderer). A benchmark run
// (--bench) advances the game by the fixed frame time (--fixed-dt, 1/60 s by default) per frame,
// so every run of a scene draws the same frames however long they take and two builds can be
// compared frame for frame.
#include "platform/drivers/DesktopDriver.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/drivers/HeadlessDriver.h"
#include "platform/drivers/SdlInput.h"
#include "platform/drivers/StopSignal.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderService.h"
#include "platform/render/RenderService.h"

namespace mc {

namespace {

class SdlDesktopDriver final : public Driver {
public:
    explicit SdlDesktopDriver(const LaunchOptions& o) : maxFrames_(o.maxFrames), benchDt_(o.bench ? o.fixedDt : 0.0f) {}
    ~SdlDesktopDriver() override { close(); }
    const char* name() const override { return "desktop"; }

    bool open(const LaunchOptions& o) {
        // SIGINT and SIGTERM are the run's own (StopSignal), not turned into a window close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR |
                     SDL_INIT_EVENTS) != 0) {
            Log::info(std::string("Window: SDL could not start: ") + SDL_GetError());
            return false;
        }
        sdlUp_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        int w = std::max(64, o.windowW), h = std::max(64, o.windowH);
        fitDisplay(w, h);
        window_ = SDL_CreateWindow("motocity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   flags);
        if (!window_) {
            Log::info(std::string("Window: could not open: ") + SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            Log::info(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(window_, context_);
        vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        Application::setHeadless(false);
        syncScreenSize();
        auto renderer = RenderService::create();
        if (!renderer) return false;
        Engine::instance().addService(std::move(renderer));
        input_ = std::make_unique<SdlInput>();
        return true;
    }

    int run(const FrameHook& beforeFrame) override {
        Engine& engine = Engine::instance();
        int frames = 0;
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!engine.quitRequested()) {
            if (StopSignal::received()) engine.requestQuit(engine.exitCode());
            if (engine.quitRequested()) break;
            if (maxFrames_ > 0 && frames >= maxFrames_) break;
            Input::newFrame();
            pumpEvents();
            if (beforeFrame) beforeFrame();
            if (engine.quitRequested()) break;
            Uint64 now = SDL_GetPerformanceCounter();
            // Long stalls (window drag, breakpoints) count as one slow frame, not a jump.
            float dt = benchDt_ > 0 ? benchDt_
                                    : static_cast<float>(std::min(0.1, (now - last) / freq));
            last = now;
            engine.runFrame(dt);
            SDL_GL_SwapWindow(window_);
            limitFrameRate(now, freq);
            ++frames;
        }
        return engine.exitCode();
    }

private:
    // A window no larger than the display's usable area, keeping the asked-for shape.
    static void fitDisplay(int& w, int& h) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
        if (w <= usable.w && h <= usable.h) return;
        const double scale = std::min(double(usable.w) / w, double(usable.h) / h);
        const int fw = std::max(64, static_cast<int>(w * scale));
        const int fh = std::max(64, static_cast<int>(h * scale));
        Log::info("Window: " + std::to_string(w) + "x" + std::to_string(h) +
                  " is larger than the display (" + std::to_string(usable.w) + "x" +
                  std::to_string(usable.h) + "); opening " + std::to_string(fw) + "x" +
                  std::to_string(fh));
        w = fw;
        h = fh;
    }

    void syncScreenSize() {
        int dw = 0, dh = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        SDL_GetWindowSize(window_, &ww, &wh);
        Application::setScreenSize(dw, dh);
        scaleX_ = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
        scaleY_ = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
        drawableW_ = dw;
        drawableH_ = dh;
    }

    void pumpEvents() {
        Engine& engine = Engine::instance();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                engine.requestQuit(0);
                continue;
            }
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        syncScreenSize();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.setApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.setApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        engine.setApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.setApplicationPaused(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        engine.requestQuit(0);
                        break;
                    default:
                        break;
                }
                continue;
            }
            if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                e.key.keysym.scancode == SDL_SCANCODE_F11) {
                bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                syncScreenSize();
            }
            input_->handle(e, scaleX_, scaleY_, drawableW_, drawableH_);
        }
    }

    void limitFrameRate(Uint64 frameStart, double freq) {
        const int fps = Application::targetFrameRate();
        if (fps <= 0) return;
        const double budget = 1.0 / fps;
        // Sleep most of the remaining time, then yield in short steps to hit the deadline.
        for (;;) {
            double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
            double left = budget - spent;
            if (left <= 0.0005) break;
            SDL_Delay(left > 0.003 ? static_cast<Uint32>((left - 0.002) * 1000) : 0);
        }
    }

    void close() {
        input_.reset();
        // The renderer frees its GPU objects while the context is still current.
        if (auto* r = Engine::instance().service<RenderService>()) r->shutdown();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        // The video subsystem stays up until the process ends: quitting it unloads the GL
        // driver, whose remaining allocations then show up as leaks with no owner. Windows and
        // contexts are gone already; the rest goes with the process.
        if (sdlUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        sdlUp_ = false;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<SdlInput> input_;
    int maxFrames_ = 0;
    float benchDt_ = 0;  // > 0: every frame advances the game by this much (--bench)
    bool sdlUp_ = false;
    bool vsync_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 0, drawableH_ = 0;
};

}  // namespace

std::unique_ptr<Driver> makeDesktopDriver(const LaunchOptions& options) {
    auto d = std::make_unique<SdlDesktopDriver>(options);
    if (d->open(options)) return d;
    d.reset();
    Log::info("Window: no usable display; running headless");
    if (!Engine::instance().service<NullRenderService>())
        Engine::instance().addService(std::make_unique<NullRenderService>());
    return std::make_unique<HeadlessDriver>(options);
}

}  // namespace mc
