// The automation runner: step execution, timing, pointer injection and result reporting.
#include "platform/automation/ScriptRunner.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include "platform/automation/ScriptChecks.h"
#include "platform/automation/ScriptMove.h"
#include "platform/automation/ScriptParser.h"
#include "platform/automation/TargetResolver.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"

namespace mc {

namespace {
constexpr double kStillTimeLimit = 60;  // real seconds a game-time wait may stand still

// Steps that look at or act on the scene's nodes; they wait while a scene is loading or has not
// started yet, so that a script never sees a scene before its components started.
bool needsStartedScene(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    switch (s.kind) {
        case K::Click:
        case K::Press:
        case K::Drag:
        case K::Call:
        case K::Move:
            return true;
        // An Expect on a scene name, the time scale or the log reads no node, so it may run while
        // a load is still pending.
        case K::Expect:
            return !s.target.empty();
        default:
            return false;
    }
}

// True while a load is requested but not carried out, or while the active scene is named but has
// not started. With no active scene and no load pending it is false, so a script that never loads
// a scene is not held up.
bool betweenScenes() {
    return SceneManager::loadPending() ||
           (!SceneManager::activeScene().empty() && !SceneManager::sceneStarted());
}

// Takes the first component, in the node's order, that reports a screen rectangle. When it returns
// false, out is left as it was.
bool screenCenter(Node* n, Vec2& out) {
    for (auto& c : n->components()) {
        Rect r;
        if (c->screenRect(r)) {
            out = r.center();
            return true;
        }
    }
    return false;
}
}  // namespace

// What was logged as missing before the runner was made is the baseline and does not count against
// a strict run.
ScriptRunner::ScriptRunner() : missingMark_(Log::missingCount()) {}

bool ScriptRunner::loadFile(const std::string& path) {
    std::error_code ec;
    // On Linux a file stream can open a directory and fail only at the read, so this is asked
    // first to give a clear message.
    if (std::filesystem::is_directory(path, ec)) {
        message_ = "script " + path + ": cannot be read (a directory)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message_ = "script " + path + ": cannot be read";
        return false;
    }
    // Bounded: a device or an endless file is not read to its end.
    std::string text(ScriptParser::kMaxScriptBytes + 1, '\0');
    // The buffer is one byte longer than the bound, so a short read is the normal case. It sets
    // the end and fail bits but not the bad bit, which is why only bad() is tested.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        message_ = "script " + path + ": cannot be read";
        return false;
    }
    // gcount() is what really arrived. A file of exactly 16 MiB passes; one byte more fills the
    // buffer and is refused below.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > ScriptParser::kMaxScriptBytes) {
        message_ = "script " + path + ": larger than " +
                   std::to_string(ScriptParser::kMaxScriptBytes) + " bytes";
        return false;
    }
    return loadText(text, path);
}

bool ScriptRunner::loadText(const std::string& text, const std::string& name) {
    name_ = name;
    std::string error;
    if (!ScriptParser::parse(text, steps_, error)) {
        message_ = "script " + name + ": " + error;
        return false;
    }
    return true;
}

void ScriptRunner::finish(int code) {
    // The first call decides the result, so a later one can't turn a failure into a success or ask
    // the engine to quit twice.
    if (finished_) return;
    finished_ = true;
    result_ = code;
    // Presses the script never released are lifted here, so that no injected finger in held_ stays
    // down after the run.
    for (auto& [target, finger] : held_) Input::injectPointer(PointerEvent::Up, finger, {});
    held_.clear();
    Engine::instance().requestQuit(code);
}

// Ends the whole run, not just the step. Callers return false straight after it, and tick() then
// stops because finished_ is set.
void ScriptRunner::fail(const ScriptStep& s, const std::string& expected, const std::string& got) {
    message_ = "step " + std::to_string(s.number) + " (line " + std::to_string(s.line) +
               "): expected " + expected + ", got " + got;
    std::cerr << message_ << std::endl;
    finish(1);
}

// Compares the count of missing things with the mark from construction. With a mark of 3 and a
// count of 5, the line at index 3 is reported, the first one logged since. The mark need not move,
// because a hit ends the run.
bool ScriptRunner::checkStrict(const ScriptStep* s) {
    if (!strict_ || Log::missingCount() <= missingMark_) return true;
    const std::string& line = Log::missingLines()[missingMark_];
    ScriptStep none;
    fail(s ? *s : none, "no missing resource, node or operation (--strict)", "\"" + line + "\"");
    return false;
}

// Returns the finger already held for this target text, else -1, or with allocate the lowest
// unused id: with 0 and 2 held it gives 1. It reserves nothing; the caller must store the id
// before asking for another.
int ScriptRunner::fingerFor(const std::string& target, bool allocate) {
    auto it = held_.find(target);
    if (it != held_.end()) return it->second;
    if (!allocate) return -1;
    for (int id = 0;; ++id) {
        // A running drag keeps its finger outside held_, so it has to be excluded separately.
        bool used = id == dragFinger_;
        for (auto& [t, f] : held_) used = used || f == id;
        if (!used) return id;
    }
}

bool ScriptRunner::checkScreenshot() {
    if (!shotToCheck_) return true;
    // Cleared before the check so that each request is judged once, on the tick after its frame.
    shotToCheck_ = false;
    const ScriptStep& s = steps_[shotStep_];
    std::error_code ec;
    // The file being there is not enough, since one from an earlier run may have the same name.
    // The log lines written since the request are therefore searched for the failure message,
    // which must match word for word.
    bool written = std::filesystem::is_regular_file(s.file, ec);
    const std::string failed = "Screenshot: could not write " + s.file;
    for (size_t i = shotLogMark_; i < Log::lines().size(); ++i)
        written = written && Log::lines()[i] != failed;
    if (!written) fail(s, "screenshot " + s.file + " written", "not written");
    return written;
}

void ScriptRunner::tick() {
    if (finished_) return;
    // The frame drawn since the last tick took the screenshot asked for.
    if (!checkScreenshot()) return;
    // Runs steps until one needs a frame to pass, the script ends or something fails. The strict
    // check before a step catches what the frames in between logged; the one after it catches what
    // the step itself logged.
    while (index_ < steps_.size()) {
        ScriptStep& s = steps_[index_];
        if (!checkStrict(&s)) return;
        // Asked only before a step begins. A click whose press starts a scene load must still go
        // on to its release, although the scene is changing by then.
        if (!stepBegun_ && needsStartedScene(s) && betweenScenes()) return;
        bool done = runStep(s);
        if (finished_) return;
        if (!checkStrict(&s)) return;
        if (!done) return;  // frames pass; this step goes on in the next tick
        // These three change together: the next step relies on stepBegun_ being false to take its
        // start values, and on phase 0 to begin its gesture.
        ++index_;
        stepBegun_ = false;
        stepPhase_ = 0;
        // A screenshot is taken when the next frame is drawn: that frame is drawn before the
        // steps after it run, so the picture shows the state the script had reached.
        if (shotPending_ && index_ < steps_.size()) {
            shotPending_ = false;
            return;
        }
    }
    // Reached when the last step was a screenshot. Returning once lets its frame be drawn; the
    // next tick checks the file, finds no steps left and finishes with 0.
    if (shotPending_) {
        shotPending_ = false;
        return;
    }
    finish(0);
}

// Polled once per tick. The condition is tested before the time limit, so one that comes true on
// the very last frame still passes.
bool ScriptRunner::runWaitUntil(ScriptStep& s) {
    std::string expected, got;
    bool holds;
    if (!s.scene.empty()) {
        // The scene is running, or it started since the step began and already handed over.
        holds = (SceneManager::activeScene() == s.scene && SceneManager::sceneStarted() &&
                 !SceneManager::loadPending()) ||
                SceneManager::startCount(s.scene) > sceneStartsAtStart_;
        expected = "scene " + s.scene + " started";
        got = "scene " + (SceneManager::activeScene().empty() ? std::string("(none)")
                                                              : SceneManager::activeScene());
    } else {
        holds = ScriptChecks::target(s, expected, got);
    }
    if (holds) return true;
    // Measured in real time, so the limit also runs out while the game is paused or slowed.
    if (Time::realTimeExact() - stepStartReal_ >= s.timeout - 1e-9) {
        fail(s, expected + " within " + ScriptChecks::format(s.timeout) + " s", got);
        return false;
    }
    return false;
}

// Gestures are spread over frames by stepPhase_, so the game handles each event before the next
// arrives. A click goes 0 press, 1 release, 2 done; a drag goes 0 press, 1 moves and release, 2
// done.
bool ScriptRunner::runPointer(ScriptStep& s) {
    using K = ScriptStep::Kind;
    if (s.kind == K::Drag) {
        if (stepPhase_ == 0) {
            dragTo_ = *s.to;
            // With an explicit start point no node is looked up, so such a drag needs no target in
            // the scene.
            if (s.from) {
                dragFrom_ = *s.from;
            } else {
                Node* n = TargetResolver::resolve(s.target);
                if (!n) return fail(s, "target " + s.target + " present", "missing"), false;
                if (!screenCenter(n, dragFrom_))
                    return fail(s, "target " + s.target + " on screen", "no screen rectangle"),
                           false;
            }
            // Dropping the old id first keeps it out of the search. The drag's finger lives in
            // dragFinger_ and not in held_, so a script can drag while presses are down: with
            // finger 0 held, the drag gets 1.
            dragFinger_ = -1;
            dragFinger_ = fingerFor("\x01drag", true);
            Input::injectPointer(PointerEvent::Down, dragFinger_, dragFrom_);
            stepPhase_ = 1;
            return false;
        }
        if (stepPhase_ == 1) {
            double len = *s.seconds;
            // The position follows elapsed real time, not the number of frames. A drag from x 100
            // to x 300 over 2 s is at t = 0.25 after half a second, so x is 150. A length of 0
            // jumps to the end in one move.
            double t = len > 0 ? (Time::realTimeExact() - stepStartReal_) / len : 1.0;
            t = std::clamp(t, 0.0, 1.0);
            Vec2 p = dragFrom_ + (dragTo_ - dragFrom_) * static_cast<float>(t);
            Input::injectPointer(PointerEvent::Move, dragFinger_, p);
            if (t < 1.0) return false;
            Input::injectPointer(PointerEvent::Up, dragFinger_, dragTo_);
            stepPhase_ = 2;
            return false;
        }
        dragFinger_ = -1;
        return true;  // the release was handled in the frame that just ran
    }

    Node* n = TargetResolver::resolve(s.target);
    // This case comes before the check for a missing node, because the node may have vanished
    // since the press and its finger must still be lifted.
    if (s.kind == K::Press && s.down && !*s.down) {
        // The lookup is by the target's text, so a release has to spell the target exactly as its
        // press did, even if another spelling finds the same node.
        int finger = fingerFor(s.target, false);
        if (finger < 0)
            return fail(s, "target " + s.target + " pressed before its release", "not pressed"),
                   false;
        Vec2 at;
        if (!n || !screenCenter(n, at)) at = {};
        Input::injectPointer(PointerEvent::Up, finger, at);
        held_.erase(s.target);
        return true;
    }
    // Also ahead of the missing-node check: the press may have removed or hidden the node. The
    // release therefore uses the point saved in dragFrom_ and not a fresh lookup.
    if (s.kind == K::Click && stepPhase_ > 0) {
        if (stepPhase_ == 2) return true;
        int finger = fingerFor(s.target, false);
        Vec2 at = dragFrom_;
        Input::injectPointer(PointerEvent::Up, finger, at);
        held_.erase(s.target);
        stepPhase_ = 2;
        return false;
    }
    if (!n) return fail(s, "target " + s.target + " present", "missing"), false;
    Vec2 at;
    if (!screenCenter(n, at))
        return fail(s, "target " + s.target + " on screen", "no screen rectangle"), false;
    // A repeated press sends no second Down event for a finger that is already down.
    if (s.kind == K::Press && fingerFor(s.target, false) >= 0) return true;  // already held
    int finger = fingerFor(s.target, true);
    // Recorded before the event goes out, so that finish() can lift the finger if the run ends
    // during the click.
    held_[s.target] = finger;
    Input::injectPointer(PointerEvent::Down, finger, at);
    // A press takes no frame of its own and leaves the finger down until a matching release step
    // or the end of the run.
    if (s.kind == K::Press) return true;
    dragFrom_ = at;  // the click releases where it pressed
    stepPhase_ = 1;
    return false;
}

bool ScriptRunner::runStep(ScriptStep& s) {
    using K = ScriptStep::Kind;
    bool first = !stepBegun_;
    // Taken once per step; the time limits and the drag's progress count from this moment.
    if (first) {
        stepBegun_ = true;
        stepStartReal_ = Time::realTimeExact();
    }
    switch (s.kind) {
        case K::Scene:
            if (first) {
                if (!SceneManager::isRegistered(s.name))
                    return fail(s, "scene " + s.name + " registered", "unknown scene"), false;
                // Both counts are taken before the load is requested. Reloading the scene that is
                // already active is thus seen as a new start: with 2 starts so far, the step waits
                // for the third.
                sceneLoadsAtStart_ = SceneManager::loadCount();
                sceneStartsAtStart_ = SceneManager::startCount(s.name);
                SceneManager::load(s.name);
                return false;
            }
            // Started: also a scene that handed over to the next one as it started ("MainMenu").
            if (SceneManager::loadCount() > sceneLoadsAtStart_ &&
                SceneManager::startCount(s.name) > sceneStartsAtStart_)
                return true;
            if (Time::realTimeExact() - stepStartReal_ >= s.timeout)
                fail(
                    s,
                    "scene " + s.name + " started within " + ScriptChecks::format(s.timeout) + " s",
                    "scene " + SceneManager::activeScene());
            return false;

        case K::Wait:
            if (first) {
                // The end points are fixed on the first tick, so frame length adds no drift. A
                // wait of 3 frames begun at frame 100 ends at frame 103.
                stepEndGame_ = Time::timeExact() + s.seconds.value_or(0);
                stepEndReal_ = Time::realTimeExact() + s.real.value_or(0);
                stepFrame_ = Time::frameCount() + static_cast<uint64_t>(s.frames.value_or(0));
            }
            if (s.frames) return Time::frameCount() >= stepFrame_;
            // The small tolerance keeps rounding in the summed frame times from costing one frame
            // more.
            if (s.real) return Time::realTimeExact() >= stepEndReal_ - 1e-9;
            if (Time::timeExact() >= stepEndGame_ - 1e-9) return true;
            // Game time may be stopped, so real time bounds the wait: 2 game seconds may take 200
            // real ones, while 0.1 still gets the minimum of 60.
            if (Time::realTimeExact() - stepStartReal_ >
                std::max(kStillTimeLimit, *s.seconds * 100))
                fail(s, "a wait of " + ScriptChecks::format(*s.seconds) + " game seconds to end",
                     "game time standing still (time scale " +
                         ScriptChecks::format(Time::timeScale()) + ")");
            return false;

        case K::WaitUntil:
            // Lets the wait notice a scene that starts and hands over to another between two
            // ticks.
            if (first) sceneStartsAtStart_ = SceneManager::startCount(s.scene);
            return runWaitUntil(s);

        case K::Click:
        case K::Press:
        case K::Drag:
            return runPointer(s);

        case K::Key:
            // Without a down field the key is pressed and stays so until a step with down set to
            // false.
            Input::injectKey(keyFromName(s.key), s.down.value_or(true));
            return true;

        case K::Tilt:
            Input::setAcceleration({s.tiltX, 0, 0});
            return true;

        case K::Call: {
            Node* n = TargetResolver::resolve(s.target);
            if (!n) return fail(s, "target " + s.target + " present", "missing"), false;
            if (!n->call(s.op, s.args))
                return fail(s, "operation " + s.op + " on " + s.target, "no such operation"), false;
            return true;
        }

        case K::Set:
            // Only the first value present is stored, in this order. Integers beyond 32 bits are
            // clamped, so 3000000000 is stored as 2147483647.
            if (s.intValue)
                Prefs::setInt(s.profile, static_cast<int32_t>(std::clamp<int64_t>(
                                             *s.intValue, INT32_MIN, INT32_MAX)));
            else if (s.floatValue)
                Prefs::setFloat(s.profile, static_cast<float>(*s.floatValue));
            else if (s.str)
                Prefs::setString(s.profile, *s.str);
            else if (s.color)
                Prefs::setColor(s.profile, *s.color);
            return true;

        case K::Expect: {
            std::string expected, got;
            bool ok = true;
            // One thing is checked per step, in this order of precedence; a step with both a
            // profile key and a target checks only the profile.
            if (!s.profile.empty()) {
                ok = ScriptChecks::profile(s, expected, got);
            } else if (!s.target.empty()) {
                ok = ScriptChecks::target(s, expected, got);
            } else if (!s.scene.empty()) {
                ok = SceneManager::activeScene() == s.scene;
                expected = "scene " + s.scene;
                got = "scene " + SceneManager::activeScene();
            } else if (s.timeScale) {
                ok = std::fabs(Time::timeScale() - *s.timeScale) <= s.tol.value_or(1e-6);
                expected = "time scale " + ScriptChecks::format(*s.timeScale);
                got = ScriptChecks::format(Time::timeScale());
            } else {
                const auto& lines = Log::lines();
                ok = false;
                // The search starts after the last line matched, so log checks follow the order of
                // the log, and two checks for the same text need two such lines. It looks only at
                // what is already logged and doesn't wait.
                for (size_t i = logMark_; i < lines.size(); ++i)
                    if (lines[i].find(s.log) != std::string::npos) {
                        logMark_ = i + 1;
                        ok = true;
                        break;
                    }
                expected = "a log line containing \"" + s.log + "\"";
                got = "none";
            }
            if (!ok) fail(s, expected, got);
            return ok;
        }

        case K::Screenshot: {
            bool taken = false;
            for (auto& svc : Engine::instance().services())
                taken = svc->screenshot(s.file) || taken;
            // Not a failure, so the same script can pass in a run without drawing.
            if (!taken) Log::info("screenshot " + s.file + " not taken: nothing draws in this run");
            if (taken) {
                shotStep_ = index_;
                shotToCheck_ = true;
                // Marks the log so that the later check ignores write failures of earlier
                // screenshots.
                shotLogMark_ = Log::lines().size();
            }
            shotPending_ = shotPending_ || taken;
            return true;
        }

        case K::Clock:
            // With both fields given, the clock is set first and then moved on from that instant.
            if (s.clockSet) Clock::set(*s.clockSet);
            if (s.clockAdvance) Clock::advance(*s.clockAdvance);
            return true;
        case K::Move: {
            Node* n = TargetResolver::resolve(s.target);
            if (!n) return fail(s, "target " + s.target + " present", "missing"), false;
            Vec3 to;
            if (s.position) {
                to = *s.position;
            } else {
                Node* at = TargetResolver::resolve(s.toNode);
                if (!at) return fail(s, "node " + s.toNode + " to move to", "missing"), false;
                // The position is read once, now; the target doesn't follow the other node if that
                // one moves later.
                to = at->transform().position();
            }
            ScriptMove::place(*n, to, s.speed);
            return true;
        }

        case K::Quit:
            if (shotPending_) {  // quit after the frame that takes the screenshot
                shotPending_ = false;
                return false;
            }
            finish(0);
            return false;
    }
    return true;
}

}  // namespace mc
