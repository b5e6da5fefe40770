// StopSignal: the handler only records the signal; the frame loop does the rest.
#include "platform/drivers/StopSignal.h"

#include <csignal>

namespace mc {
namespace {

volatile std::sig_atomic_t gSignal = 0;
bool gInstalled = false;

extern "C" void onStopSignal(int sig) { gSignal = sig; }

}  // namespace

void StopSignal::install() {
    if (gInstalled) return;
    gInstalled = true;
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);  // the terminal that started the game was closed
}

void StopSignal::release() {
    if (!gInstalled) return;
    gInstalled = false;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    if (gSignal) std::raise(gSignal);
}

int StopSignal::received() { return gSignal; }

const char* StopSignal::name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace mc
