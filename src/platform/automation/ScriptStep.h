// One step of an automation script, as read from its JSON line (fields not given stay empty).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include "platform/core/Color.h"
#include "platform/core/Value.h"
#include "platform/core/Vec.h"

namespace mc {

struct ScriptStep {
    enum class Kind {
        Scene,
        Wait,
        WaitUntil,
        Click,
        Press,
        Drag,
        Key,
        Tilt,
        Call,
        Set,
        Expect,
        Screenshot,
        Clock,
        Move,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;    // line in the script file
    int number = 0;  // 1-based step number

    std::string name;     // scene step: scene name
    std::string target;   // node name, slash path or component type
    std::string op;       // call
    Args args;            // call
    std::string file;     // screenshot
    std::string key;      // key step: key name (already checked)
    std::string profile;  // set / expect: profile key
    std::string scene;    // expect / wait_until: scene name
    std::string log;      // expect: text of a log line

    std::string toNode;   // move: node whose world position the target takes
    std::optional<double> seconds, real, speed;
    std::optional<int> frames;
    double timeout = 10;
    std::optional<bool> down, active, enabled, missing;
    std::optional<std::string> text, str;
    std::optional<int64_t> intValue;
    std::optional<double> floatValue, tol, min, max, timeScale;
    std::optional<double> clockSet, clockAdvance;  // clock: UTC seconds to set / seconds to move
    std::optional<Color> color;
    std::optional<Vec3> position;
    std::optional<Vec2> from, to;
    float tiltX = 0;
};

}  // namespace mc
