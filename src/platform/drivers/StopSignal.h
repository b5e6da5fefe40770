// StopSignal: SIGINT, SIGTERM and SIGHUP ask the run to stop between two frames (the drivers and
// the launcher poll it and ask the engine to quit), so the game saves what it has not saved yet
// and the run can say what stopped it.
#pragma once

namespace mc {

class StopSignal {
public:
    // Installs the handlers (once; later calls do nothing).
    static void install();
    // Back to the default actions (a run without a frame loop); a signal that came already
    // is raised again.
    static void release();
    // The signal that asked to stop, 0 when none has.
    static int received();
    // "SIGTERM", "SIGINT", "SIGHUP" or "a signal".
    static const char* name(int signal);
};

}  // namespace mc
