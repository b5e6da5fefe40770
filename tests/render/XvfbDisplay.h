// XvfbDisplay: gives a test a display: the one in DISPLAY, else a private Xvfb server that it
// starts and stops (by its own process id).
#pragma once
#include <string>
#include <sys/types.h>

namespace mc::test {

class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    // False when there is no DISPLAY and no Xvfb binary to start one.
    bool available() const { return available_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = 0;
    bool available_ = false;
    std::string why_;
};

}  // namespace mc::test
