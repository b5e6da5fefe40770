// Expectation checks on profile keys and scene targets.
#include "platform/automation/ScriptChecks.h"
#include <cmath>
#include <cstdio>
#include "platform/automation/TargetResolver.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/store/FloatArrayCodec.h"
#include "platform/store/Prefs.h"

namespace mc {

// Whole numbers below 1e15 print without a decimal point or exponent, others with six significant
// digits: 3.0 gives "3" and 0.1234567 gives "0.123457". Infinity and NaN fail the first test and
// go through the second format.
std::string ScriptChecks::format(double v) {
    char buf[48];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string ScriptChecks::format(Color c) {
    return "[" + format(c.r) + "," + format(c.g) + "," + format(c.b) + "," + format(c.a) + "]";
}

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Names the stored kind along with the value, so a failed check can tell int 5 from string "5".
std::string describeKey(const std::string& key) {
    switch (Prefs::kind(key)) {
        case PrefKind::None:
            return "missing";
        case PrefKind::Int:
            return "int " + ScriptChecks::format(Prefs::getInt(key));
        case PrefKind::Float:
            return "float " + ScriptChecks::format(Prefs::getFloat(key));
        case PrefKind::String:
            return "string " + quoted(Prefs::getString(key));
    }
    // Reached only if the kind is none of the four enumerators above; it also gives the function a
    // return on that path.
    return "missing";
}
}  // namespace

// The first expectation that is set decides the result, and the others are not looked at; the
// parser lets only one kind through per step. Both message strings are filled before the
// comparison, so they are written on success as well.
bool ScriptChecks::profile(const ScriptStep& s, std::string& expected, std::string& got) {
    const std::string& key = s.profile;
    std::string subject = "profile " + key + " ";
    if (s.missing) {
        bool absent = !Prefs::hasKey(key);
        expected = subject + (*s.missing ? "missing" : "present");
        got = describeKey(key);
        return absent == *s.missing;
    }
    if (s.intValue) {
        expected = subject + "= " + format(static_cast<double>(*s.intValue));
        int64_t v = Prefs::getInt(key);
        got = describeKey(key);
        // Float and string keys are refused even when they would read as the same number. An
        // absent key is not refused here: it is compared by the value getInt() gives for it.
        return v == *s.intValue && Prefs::kind(key) != PrefKind::Float &&
               Prefs::kind(key) != PrefKind::String;
    }
    if (s.floatValue) {
        // The tolerance is absolute and inclusive: 0.5 with the default accepts about 0.4999 to
        // 0.5001.
        double tol = s.tol.value_or(1e-4);
        expected = subject + "= " + format(*s.floatValue) + " (tol " + format(tol) + ")";
        got = describeKey(key);
        // A float expectation on an int or string key is of the wrong kind.
        const PrefKind k = Prefs::kind(key);
        return (k == PrefKind::Float || k == PrefKind::None) &&
               std::fabs(Prefs::getFloat(key) - *s.floatValue) <= tol;
    }
    if (s.str) {
        expected = subject + "= " + quoted(*s.str);
        got = describeKey(key);
        // As with ints, an absent key passes the kind test and is judged by what getString()
        // returns.
        return Prefs::getString(key) == *s.str && Prefs::kind(key) != PrefKind::Int &&
               Prefs::kind(key) != PrefKind::Float;
    }
    if (s.color) {
        // The default leaves room for rounding to 8 bits per channel, which is off by at most
        // 1/510, about 0.00196.
        double tol = s.tol.value_or(0.002);
        Color c = Prefs::getColor(key);
        expected = subject + "colour " + format(*s.color);
        got = "colour " + format(c);
        const PrefKind k = Prefs::kind(key);
        // A colour expectation on a number, or on text that is not a colour, is of the wrong
        // kind (the text would read as a clear colour).
        Color stored;
        const bool colour = k == PrefKind::None ||
                            (k == PrefKind::String &&
                             FloatArrayCodec::decodeColor(Prefs::getString(key), stored));
        if (!colour) {
            // Replaces the colour text set above, so the message shows what the key really holds.
            got = describeKey(key);
            return false;
        }
        return std::fabs(c.r - s.color->r) <= tol && std::fabs(c.g - s.color->g) <= tol &&
               std::fabs(c.b - s.color->b) <= tol && std::fabs(c.a - s.color->a) <= tol;
    }
    // min / max on a number of either kind.
    double v = Prefs::kind(key) == PrefKind::Float ? Prefs::getFloat(key) : Prefs::getInt(key);
    // Joins the bounds that are given: min 1 and max 5 read ">= 1 and <= 5", min alone reads ">=
    // 1".
    expected = subject + (s.min ? ">= " + format(*s.min) : "") + (s.min && s.max ? " and " : "") +
               (s.max ? "<= " + format(*s.max) : "");
    got = describeKey(key);
    if (Prefs::kind(key) == PrefKind::String) return false;  // min / max are for numbers
    // An unset bound counts as met, and both bounds are inclusive.
    return (!s.min || v >= *s.min) && (!s.max || v <= *s.max);
}

// Conditions are tested in the order active, enabled, text, position. The first that fails fills
// the message and ends the check, so later ones are not reported. When "missing" is set it is the
// only one tested.
bool ScriptChecks::target(const ScriptStep& s, std::string& expected, std::string& got) {
    Node* n = TargetResolver::resolve(s.target);
    std::string subject = "target " + s.target + " ";
    if (s.missing) {
        expected = subject + (*s.missing ? "missing" : "present");
        got = n ? "present" : "missing";
        return (n == nullptr) == *s.missing;
    }
    // A node that is gone is not shown: "active": false alone also holds for a destroyed panel.
    if (!n && s.active && !*s.active && !s.enabled && !s.text && !s.position) return true;
    // With no node, any remaining combination of conditions fails here, which lets the code below
    // use n without a test.
    if (!n) {
        expected = subject + "present";
        got = "missing";
        return false;
    }
    if (s.active) {
        // Uses the state in the hierarchy, so a node below a hidden parent counts as inactive
        // though its own flag is on.
        bool shown = n->activeInHierarchy();
        if (shown != *s.active) {
            expected = subject + (*s.active ? "active" : "inactive");
            got = shown ? "active" : "inactive";
            return false;
        }
    }
    if (s.enabled) {
        // The first component that reports an interactable state decides for the node. If none
        // does, the check fails even for "enabled": false, with "no button" as the finding.
        bool value = false, found = false;
        for (auto& c : n->components())
            if (c->readInteractable(value)) {
                found = true;
                break;
            }
        if (!found || value != *s.enabled) {
            expected = subject + (*s.enabled ? "enabled" : "disabled");
            got = !found ? "no button" : (value ? "enabled" : "disabled");
            return false;
        }
    }
    if (s.text) {
        std::string value;
        bool found = false;
        // The first component that offers text is compared, and the match is exact, including case
        // and spaces.
        for (auto& c : n->components())
            if (c->readText(value)) {
                found = true;
                break;
            }
        if (!found || value != *s.text) {
            expected = subject + "text \"" + *s.text + "\"";
            got = found ? "\"" + value + "\"" : "no label";
            return false;
        }
    }
    if (s.position) {
        // One tolerance covers the straight-line distance, not each axis: an offset of 0.01 on
        // both x and y is about 0.014 away and fails the default.
        double tol = s.tol.value_or(0.01);
        Vec3 p = n->transform().position();
        Vec3 e = *s.position;
        // Written so that a position that is not a number never matches.
        if (!(distance(p, e) <= tol)) {
            expected = subject + "at [" + format(e.x) + "," + format(e.y) + "," + format(e.z) +
                       "] (tol " + format(tol) + ")";
            got = "[" + format(p.x) + "," + format(p.y) + "," + format(p.z) + "]";
            return false;
        }
    }
    return true;
}

}  // namespace mc
