// Script parsing: every step kind with its fields and their types; unknown steps and fields,
// missing or wrong-typed fields are errors that name the line.
#include "platform/automation/ScriptParser.h"
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include "platform/core/Clock.h"
#include "platform/input/Key.h"

namespace mc {

namespace {
using json = nlohmann::json;

// Thrown by the helpers below with only the reason. ScriptParser::parse() catches it and puts the
// line number in front, so the helpers need not know where they are in the script.
struct Bad {
    std::string why;
};

// Bounds of the numbers a step can use: seconds (a day), frames, screen points, profile ints.
constexpr double kMaxSeconds = 86400;
// Fits a 32-bit int, which the cast in the wait step relies on.
constexpr double kMaxFrames = 100000000;
// The default range of Fields::numbers(), used for drag points and the position of a move.
constexpr double kMaxCoordinate = 1.0e6;
constexpr double kMaxClockStep = 1.0e10;  // about 300 years, so the clock stays a date
// Applies in both directions; a negative speed sends the body backwards.
constexpr double kMaxSpeedKmh = 1000;

// Ten significant digits keep the limits readable in messages: 86400 stays "86400" and 100000000
// is not turned into an exponent.
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Typed access to the fields of one step. The readers go through at(), which notes the name, and
// allowOnly() later rejects the keys nobody read. A new step field is therefore accepted as soon
// as its branch reads it, with no separate list to update.
class Fields {
public:
    // Keeps a reference, so the JSON object must outlive this reader.
    explicit Fields(const json& j) : j_(j) {}
    bool has(const char* k) const { return j_.contains(k); }
    // Call only when the key exists. For an absent key the library throws its own exception, which
    // parse() would report as invalid JSON; callers test has() first or use requiredStr(). Note
    // that has() alone does not mark a field as used.
    const json& at(const char* k) const {
        used_.insert(k);
        return j_.at(k);
    }
    std::string str(const char* k) const {
        const json& v = at(k);
        if (!v.is_string()) throw Bad{std::string("\"") + k + "\" must be a string"};
        return v.get<std::string>();
    }
    // Refusing empty text lets parseStep() treat an empty string in the step as "not given".
    std::string requiredStr(const char* k) const {
        if (!has(k)) throw Bad{std::string("missing field \"") + k + "\""};
        std::string s = str(k);
        if (s.empty()) throw Bad{std::string("\"") + k + "\" is empty"};
        return s;
    }
    // A finite number no larger than a float can hold.
    double num(const char* k) const { return num(k, -FLT_MAX, FLT_MAX); }
    double num(const char* k, double lo, double hi) const {
        const json& v = at(k);
        if (!v.is_number()) throw Bad{std::string("\"") + k + "\" must be a number"};
        const double d = v.get<double>();
        // The negated form also rejects NaN, for which both comparisons are false.
        if (!(d >= lo && d <= hi))
            throw Bad{std::string("\"") + k + "\" must be between " + numberText(lo) + " and " +
                      numberText(hi)};
        return d;
    }
    double seconds(const char* k) const { return num(k, 0, kMaxSeconds); }
    // A whole number in [lo, hi], checked before any conversion.
    int64_t whole(const char* k, double lo, double hi) const {
        const double d = num(k, lo, hi);
        // 3.0 is accepted as 3 and 2.5 is refused. The range was checked by num() first, because
        // converting a double that does not fit an integer type is undefined.
        if (d != std::floor(d)) throw Bad{std::string("\"") + k + "\" must be a whole number"};
        return static_cast<int64_t>(d);
    }
    bool boolean(const char* k) const {
        const json& v = at(k);
        if (!v.is_boolean()) throw Bad{std::string("\"") + k + "\" must be true or false"};
        return v.get<bool>();
    }
    std::vector<double> numbers(const char* k, size_t n, double lo = -kMaxCoordinate,
                                double hi = kMaxCoordinate) const {
        const json& v = at(k);
        // The length must match exactly, so callers can index the result up to n - 1 without a
        // further test.
        if (!v.is_array() || v.size() != n)
            throw Bad{std::string("\"") + k + "\" must be an array of " + std::to_string(n) +
                      " numbers"};
        std::vector<double> out;
        for (auto& e : v) {
            if (!e.is_number())
                throw Bad{std::string("\"") + k + "\" must be an array of " + std::to_string(n) +
                          " numbers"};
            const double d = e.get<double>();
            if (!(d >= lo && d <= hi))
                throw Bad{std::string("\"") + k + "\" numbers must be between " +
                          numberText(lo) + " and " + numberText(hi)};
            out.push_back(d);
        }
        return out;
    }
    // Takes the reader as a member pointer, so one helper serves strings and booleans. An absent
    // field leaves the optional unset, which is how the checks tell "not asked for" from false or
    // empty text.
    template <class T>
    void opt(const char* k, std::optional<T>& out, T (Fields::*get)(const char*) const) const {
        if (has(k)) out = (this->*get)(k);
    }
    // Call after all reads, since a field read later would still be reported as unknown.
    void allowOnly(std::initializer_list<const char*> extra) const {
        std::set<std::string> ok(used_.begin(), used_.end());
        // parseStep() reads "do" straight from the JSON, so it is not among the noted names.
        ok.insert("do");
        for (const char* e : extra) ok.insert(e);
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!ok.count(it.key())) throw Bad{"unknown field \"" + it.key() + "\""};
    }

private:
    const json& j_;
    // Mutable because the readers are const but still record what they read.
    mutable std::set<std::string> used_;
};

// Converts one entry of "args". Whole numbers become doubles too, so 5 and 5.0 give the same
// argument; nested arrays and objects are refused.
Value toValue(const json& v) {
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number()) {
        const double d = v.get<double>();
        // The float limit lets an operation with a float parameter, such as
        // CoreTestProbe::moveMover, narrow the number without overflow.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
            throw Bad{"\"args\" numbers must be finite"};
        return Value(d);
    }
    if (v.is_string()) return Value(v.get<std::string>());
    if (v.is_null()) return Value();
    throw Bad{"\"args\" may hold only numbers, strings, booleans and null"};
}

// Value fields shared by set and expect on the profile.
void readProfileValue(const Fields& f, ScriptStep& s, bool expect) {
    // Counts the kinds of value given; exactly one must remain at the end. "int" together with
    // "min" makes two and is refused.
    int kinds = 0;
    if (f.has("int")) {
        // Profile ints are 32-bit.
        s.intValue = f.whole("int", -2147483648.0, 2147483647.0);
        ++kinds;
    }
    if (f.has("float")) {
        s.floatValue = f.num("float");
        ++kinds;
    }
    if (f.has("string")) {
        s.str = f.str("string");
        ++kinds;
    }
    if (f.has("color")) {
        // Channels are not held to 0..1; the bounds only make sure that the casts to float below
        // stay in range.
        auto c = f.numbers("color", 4, -FLT_MAX, FLT_MAX);
        s.color = Color{float(c[0]), float(c[1]), float(c[2]), float(c[3])};
        ++kinds;
    }
    // For a set step these fields are left unread, so allowOnly() later reports them as unknown.
    if (expect) {
        if (f.has("missing")) {
            s.missing = f.boolean("missing");
            ++kinds;
        }
        if (f.has("min")) s.min = f.num("min", -DBL_MAX, DBL_MAX);
        if (f.has("max")) s.max = f.num("max", -DBL_MAX, DBL_MAX);
        if (f.has("tol")) s.tol = f.num("tol", 0, FLT_MAX);
        // Both bounds together count as one kind, which allows a range such as min 1, max 5. A
        // tolerance alone counts as none.
        if (s.min || s.max) ++kinds;
    }
    if (kinds == 0)
        throw Bad{
            expect ? "expect on a profile key needs int, float, string, color, missing, min or max"
                   : "set needs int, float, string or color"};
    if (kinds > 1) throw Bad{"give one kind of value"};
}

// Conditions on a target shared by expect and wait_until.
void readTargetConditions(const Fields& f, ScriptStep& s) {
    // All of these are optional here; the callers insist on at least one condition, and "tol" does
    // not count as one.
    f.opt("active", s.active, &Fields::boolean);
    f.opt("enabled", s.enabled, &Fields::boolean);
    f.opt("missing", s.missing, &Fields::boolean);
    f.opt("text", s.text, &Fields::str);
    if (f.has("position")) {
        auto p = f.numbers("position", 3, -FLT_MAX, FLT_MAX);
        s.position = Vec3{float(p[0]), float(p[1]), float(p[2])};
    }
    if (f.has("tol")) s.tol = f.num("tol", 0, FLT_MAX);
}

// Turns one JSON object into a step. The branch for "do" sets the kind, reads its fields and
// checks how they combine; the first problem leaves by throwing Bad, so a returned step is
// complete except for line and number, which parse() adds.
ScriptStep parseStep(const json& j) {
    if (!j.is_object()) throw Bad{"a step must be a JSON object"};
    if (!j.contains("do")) throw Bad{"missing field \"do\""};
    if (!j.at("do").is_string()) throw Bad{"\"do\" must be a string"};
    Fields f(j);
    ScriptStep s;
    const std::string what = j.at("do").get<std::string>();
    if (what == "scene") {
        s.kind = ScriptStep::Kind::Scene;
        s.name = f.requiredStr("name");
        // The lower bound rules out a timeout of zero or less.
        if (f.has("timeout")) s.timeout = f.num("timeout", 1e-6, kMaxSeconds);
    } else if (what == "wait") {
        s.kind = ScriptStep::Kind::Wait;
        // Counts which of the three units were given, so that two at once are refused as well as
        // none.
        int n = 0;
        if (f.has("seconds")) {
            s.seconds = f.seconds("seconds");
            ++n;
        }
        if (f.has("real")) {
            s.real = f.seconds("real");
            ++n;
        }
        if (f.has("frames")) {
            s.frames = static_cast<int>(f.whole("frames", 0, kMaxFrames));
            ++n;
        }
        if (n != 1) throw Bad{"wait needs exactly one of \"seconds\", \"real\", \"frames\""};
    } else if (what == "wait_until") {
        s.kind = ScriptStep::Kind::WaitUntil;
        if (f.has("scene")) s.scene = f.requiredStr("scene");
        if (f.has("target")) s.target = f.requiredStr("target");
        // Equal means both given or both absent, and either is an error.
        if (s.scene.empty() == s.target.empty())
            throw Bad{"wait_until needs either \"scene\" or \"target\""};
        if (!s.target.empty()) {
            readTargetConditions(f, s);
            if (!s.active && !s.enabled && !s.missing && !s.text && !s.position)
                throw Bad{
                    "wait_until on a target needs active, enabled, missing, text or position"};
        }
        if (f.has("timeout")) s.timeout = f.num("timeout", 1e-6, kMaxSeconds);
    } else if (what == "click") {
        s.kind = ScriptStep::Kind::Click;
        s.target = f.requiredStr("target");
    } else if (what == "press") {
        s.kind = ScriptStep::Kind::Press;
        s.target = f.requiredStr("target");
        // Without "down" the step presses; a release has to say "down": false.
        s.down = f.has("down") ? f.boolean("down") : true;
    } else if (what == "drag") {
        s.kind = ScriptStep::Kind::Drag;
        if (f.has("target")) s.target = f.requiredStr("target");
        if (f.has("from")) {
            auto v = f.numbers("from", 2);
            s.from = Vec2{float(v[0]), float(v[1])};
        }
        if (!f.has("to")) throw Bad{"missing field \"to\""};
        auto v = f.numbers("to", 2);
        s.to = Vec2{float(v[0]), float(v[1])};
        // Either start will do, and giving both is allowed.
        if (!s.from && s.target.empty())
            throw Bad{"drag needs \"from\" or a \"target\" to start at"};
        s.seconds = f.has("seconds") ? f.seconds("seconds") : 0.2;
    } else if (what == "key") {
        s.kind = ScriptStep::Kind::Key;
        s.key = f.requiredStr("key");
        // Checked while parsing, so a misspelt key name fails the script with its line number.
        if (keyFromName(s.key) == Key::None) throw Bad{"unknown key \"" + s.key + "\""};
        s.down = f.has("down") ? f.boolean("down") : true;
    } else if (what == "tilt") {
        s.kind = ScriptStep::Kind::Tilt;
        if (!f.has("x")) throw Bad{"missing field \"x\""};
        s.tiltX = static_cast<float>(f.num("x", -100, 100));  // in g
    } else if (what == "call") {
        s.kind = ScriptStep::Kind::Call;
        s.target = f.requiredStr("target");
        s.op = f.requiredStr("op");
        if (f.has("args")) {
            const json& a = f.at("args");
            if (!a.is_array()) throw Bad{"\"args\" must be an array"};
            for (auto& v : a) s.args.push_back(toValue(v));
        }
    } else if (what == "set") {
        s.kind = ScriptStep::Kind::Set;
        s.profile = f.requiredStr("profile");
        readProfileValue(f, s, false);
    } else if (what == "expect") {
        s.kind = ScriptStep::Kind::Expect;
        // Each has() adds 0 or 1, so the sum is the number of subjects present.
        int subjects = f.has("profile") + f.has("target") + f.has("scene") + f.has("time_scale") +
                       f.has("log");
        if (subjects != 1)
            throw Bad{"expect needs exactly one of profile, target, scene, time_scale, log"};
        if (f.has("profile")) {
            s.profile = f.requiredStr("profile");
            readProfileValue(f, s, true);
        } else if (f.has("target")) {
            s.target = f.requiredStr("target");
            readTargetConditions(f, s);
            if (!s.active && !s.enabled && !s.missing && !s.text && !s.position)
                throw Bad{"expect on a target needs active, enabled, missing, text or position"};
        } else if (f.has("scene")) {
            s.scene = f.requiredStr("scene");
        } else if (f.has("time_scale")) {
            // Zero is allowed, as it is the scale of a paused game.
            s.timeScale = f.num("time_scale", 0, 1000);
            if (f.has("tol")) s.tol = f.num("tol", 0, FLT_MAX);
        } else {
            // Only "log" can be left here, because exactly one subject was counted above.
            s.log = f.requiredStr("log");
        }
    } else if (what == "screenshot") {
        s.kind = ScriptStep::Kind::Screenshot;
        s.file = f.requiredStr("file");
    } else if (what == "clock") {
        s.kind = ScriptStep::Kind::Clock;
        // Equal means both or neither; the else branch below can then rely on "advance" being
        // there.
        if (f.has("set") == f.has("advance"))
            throw Bad{"clock needs exactly one of \"set\" and \"advance\""};
        if (f.has("set")) {
            const std::string iso = f.requiredStr("set");
            double at = 0;
            if (!Clock::parseIso(iso, at))
                throw Bad{"\"set\" must be an ISO 8601 date and time, got \"" + iso + "\""};
            s.clockSet = at;
        } else {
            // In seconds; a negative amount moves the clock back.
            s.clockAdvance = f.num("advance", -kMaxClockStep, kMaxClockStep);
        }
    } else if (what == "move") {
        s.kind = ScriptStep::Kind::Move;
        s.target = f.requiredStr("target");
        if (f.has("to")) s.toNode = f.requiredStr("to");
        if (f.has("position")) {
            auto p = f.numbers("position", 3);
            s.position = Vec3{float(p[0]), float(p[1]), float(p[2])};
        }
        // True when both or neither are given. With only "to", the left side is false and the
        // right side true, so the step passes.
        if (s.toNode.empty() == !s.position)
            throw Bad{"move needs either \"to\" or \"position\""};
        if (f.has("speed")) s.speed = f.num("speed", -kMaxSpeedKmh, kMaxSpeedKmh);
    } else if (what == "quit") {
        s.kind = ScriptStep::Kind::Quit;
    } else {
        throw Bad{"unknown step \"" + what + "\""};
    }
    // Runs for all step kinds, after their own checks, so a missing or wrong field is reported
    // before an unknown one.
    f.allowOnly({});
    return s;
}
}  // namespace

// Reads one JSON object per line and stops at the first error. On failure, steps still holds those
// read before the bad line, so callers must go by the return value. error is written only on
// failure.
bool ScriptParser::parse(const std::string& text, std::vector<ScriptStep>& steps,
                         std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Tested before the line is handed to the JSON parser. A trailing carriage return still
        // counts towards the length here.
        if (line.size() > kMaxLineBytes) {
            error = "line " + std::to_string(lineNo) + ": longer than " +
                    std::to_string(kMaxLineBytes) + " bytes";
            return false;
        }
        if (line.find('\0') != std::string::npos) {
            error = "line " + std::to_string(lineNo) + ": holds a NUL byte";
            return false;
        }
        // std::getline removes only the line feed, so text with CRLF endings keeps the carriage
        // return; without this a blank line would not look blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // Skipped lines have already been counted, so line numbers in messages match the text.
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            // The whole line must be one JSON value; a step spread over several lines or text
            // after the closing brace is an error.
            json j = json::parse(line);
            ScriptStep s = parseStep(j);
            s.line = lineNo;
            s.number = static_cast<int>(steps.size()) + 1;
            steps.push_back(std::move(s));
        } catch (const Bad& b) {
            error = "line " + std::to_string(lineNo) + ": " + b.why;
            return false;
        } catch (const json::exception& e) {
            // Takes syntax errors and other exceptions of the JSON library; wrong fields arrive as
            // Bad above.
            error = "line " + std::to_string(lineNo) + ": not valid JSON (" + e.what() + ")";
            return false;
        }
    }
    // A script that would do nothing is an error rather than a success, and has no line number to
    // name.
    if (steps.empty()) {
        error = "has no steps (only blank lines and comments)";
        return false;
    }
    return true;
}

}  // namespace mc
