// Runs an automation script one frame at a time: tick() is called before every frame (after the
// input frame began). Steps that take no time run one after another in the same tick; waits,
// scene loads, clicks and drags let frames pass. When the script ends, fails, or quits, the
// engine is asked to quit with 0 (all held) or 1 (a failure).
#pragma once
#include <map>
#include <string>
#include <vector>
#include "platform/automation/ScriptStep.h"

namespace mc {

class ScriptRunner {
public:
    ScriptRunner();
    void setStrict(bool s) { strict_ = s; }
    // False (message() says which line and why) for a script that cannot be read.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text, const std::string& name = "script");
    void tick();
    bool finished() const { return finished_; }
    int result() const { return result_; }
    const std::string& message() const { return message_; }

private:
    // Runs the current step; true when it is done and the next may run in this tick.
    bool runStep(ScriptStep& s);
    bool runWaitUntil(ScriptStep& s);
    bool runPointer(ScriptStep& s);
    void fail(const ScriptStep& s, const std::string& expected, const std::string& got);
    void finish(int code);
    bool checkStrict(const ScriptStep* s);
    bool checkScreenshot();
    int fingerFor(const std::string& target, bool allocate);

    std::vector<ScriptStep> steps_;
    std::string name_;
    size_t index_ = 0;
    bool strict_ = false;
    bool finished_ = false;
    int result_ = 0;
    std::string message_;
    size_t missingMark_ = 0;
    size_t logMark_ = 0;
    bool shotPending_ = false;  // a screenshot waits for the next drawn frame
    // The screenshot asked for last, checked once its frame was drawn: the step that asked,
    // its file and where the log stood.
    size_t shotStep_ = 0;
    bool shotToCheck_ = false;
    size_t shotLogMark_ = 0;
    // State of the step that is letting frames pass.
    bool stepBegun_ = false;
    double stepStartReal_ = 0;
    double stepEndGame_ = 0;
    double stepEndReal_ = 0;
    uint64_t stepFrame_ = 0;
    int stepPhase_ = 0;
    int sceneLoadsAtStart_ = 0;
    int sceneStartsAtStart_ = 0;  // starts of the step's scene when a scene or wait step began
    int dragFinger_ = -1;
    Vec2 dragFrom_, dragTo_;
    std::map<std::string, int> held_;  // target -> finger id of a press still held
};

}  // namespace mc
