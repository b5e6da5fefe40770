// Fuzzes the UI layout reader: any text either builds a template or is refused with a log line,
// and a built template instantiates and lays out in a frame without crashing.
#include <cstdint>
#include <memory>
#include <string_view>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Template.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mc::Log::setEcho(false);
    mc::Application::setScreenSize(1280, 720);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mc::Engine::resetAll();
    mc::Log::clear();
    mc::Engine::instance().addService(std::make_unique<mc::UiService>());
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::shared_ptr<mc::Template> tmpl = mc::UiLayout::parse(text, "fuzz")) {
        mc::instantiate(tmpl->root());
        mc::Engine::instance().runFrame(1.0f / 60);
        mc::Draw2D::clear();
    }
    return 0;
}
