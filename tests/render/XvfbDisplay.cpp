// XvfbDisplay: starts "Xvfb :N" on a free display number and waits for its socket.
#include "render/XvfbDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mc::test {

namespace {

// Provides an X display for tests. A DISPLAY that is already set is used as it is, and pid_ stays
// 0 so the destructor leaves it alone. Otherwise the constructor looks for Xvfb along PATH, forks
// it on a free number and exports DISPLAY once its socket appears. A positive pid_ marks a server
// this object owns, which the destructor stops and reaps.
std::string findXvfb() {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        std::string dir =
            p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty PATH entry means the current directory.
        std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    const char* d = std::getenv("DISPLAY");
    if (d && *d) {
        available_ = true;
        return;
    }
    const std::string xvfb = findXvfb();
    if (xvfb.empty()) {
        why_ = "no DISPLAY and no Xvfb binary";
        return;
    }
    // Starting from the process id spreads parallel tests over 90 to 139; pid 1234 starts at 124.
    for (int n = 90 + getpid() % 50; n < 200; ++n) {
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (std::filesystem::exists(sock) || std::filesystem::exists(lock)) continue;
        const std::string disp = ":" + std::to_string(n);
        pid_t pid = fork();
        if (pid == 0) {
            execl(xvfb.c_str(), "Xvfb", disp.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit keeps the child from running the parent's exit
            // handlers.
            _exit(127);
        }
        if (pid < 0) break;
        // Wait for the server's socket (it starts in well under a second on any machine).
        for (int i = 0; i < 200 && !std::filesystem::exists(sock); ++i) {
            int status = 0;
            // A server that has already exited is reaped here, and zeroing pid skips the kill
            // below so the next number is tried.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (pid > 0 && std::filesystem::exists(sock)) {
            pid_ = pid;
            setenv("DISPLAY", disp.c_str(), 1);
            available_ = true;
            return;
        }
        // Still running without a socket after about 5 s (200 x 25 ms): stop and reap it before
        // moving on.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    why_ = "Xvfb did not start";
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
}

}  // namespace mc::test
