// JsonReader: parsing without exceptions, typed and ranged reads, one message per problem.
#include "platform/core/JsonReader.h"
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include "platform/core/Log.h"

namespace mc {

namespace {

using json = nlohmann::json;

// Content files are small; a larger one is refused before it is parsed.
constexpr size_t kMaxFileBytes = 16u << 20;

// %g keeps six significant digits and drops trailing zeros, so 0.5 prints as 0.5 and a huge value
// stays short, such as 1e+30.
std::string numberText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Cuts long text after 40 bytes and adds dots, so one bad value cannot flood the log line.
std::string inQuotes(std::string_view s) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    out += s.size() > kShown ? std::string(s.substr(0, kShown)) + "..." : std::string(s);
    return out + "\"";
}

std::string vecText(const float* v, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + numberText(v[i]);
    return s + "]";
}

std::string rangeText(const char* what, float lo, float hi) {
    return std::string(what) + " in " + numberText(lo) + ".." + numberText(hi);
}
std::string rangeText(const char* what, long long lo, long long hi) {
    return std::string(what) + " in " + std::to_string(lo) + ".." + std::to_string(hi);
}

// The number as a double when the value is one (false for every other type).
bool asNumber(const json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

// A number of the value that lies in [lo, hi] as a float (the bounds are floats too, so 0.1
// written in a file meets a bound of 0.1f).
bool floatIn(const json& v, float lo, float hi, float& out) {
    double d = 0;
    // The magnitude test precedes the cast because a double beyond the float range has no defined
    // float value.
    if (!asNumber(v, d) || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return false;
    const float f = static_cast<float>(d);
    if (f < lo || f > hi) return false;
    out = f;
    return true;
}

// All or nothing: numbers collect in tmp and reach out only when each one passed. The Vec2 and
// Vec3 reads rely on this to print the kept value after a failure. tmp limits n to 3.
bool readNumbers(const json* v, float* out, int n, float lo, float hi) {
    if (!v || !v->is_array() || v->size() != size_t(n)) return false;
    float tmp[3];
    for (int i = 0; i < n; ++i)
        if (!floatIn((*v)[size_t(i)], lo, hi, tmp[i])) return false;
    for (int i = 0; i < n; ++i) out[i] = tmp[i];
    return true;
}

}  // namespace

// ---- JsonValue -------------------------------------------------------------------------------

bool JsonValue::isObject() const { return value_ && value_->is_object(); }
bool JsonValue::isArray() const { return value_ && value_->is_array(); }
// Length is counted in bytes of UTF-8, not in visible characters.
bool JsonValue::isText(size_t length) const {
    return value_ && value_->is_string() && value_->get_ref<const std::string&>().size() == length;
}

// The path grows even when nothing is found, so a read further down a missing branch still names
// its full place, such as "city.blocksX". Chained calls on a missing view are therefore fine.
JsonValue JsonValue::field(std::string_view key) const {
    std::string p = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (!isObject()) return {reader_, nullptr, std::move(p)};
    auto it = value_->find(key);
    // A field written as null counts as absent, so it takes the fallback like one left out.
    const json* v = (it == value_->end() || it->is_null()) ? nullptr : &*it;
    return {reader_, v, std::move(p)};
}

bool JsonValue::has(std::string_view key) const { return field(key).exists(); }

// Lists null fields too, although has() is false for them.
std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    if (isObject())
        for (auto it = value_->begin(); it != value_->end(); ++it) out.push_back(it.key());
    return out;
}

JsonValue JsonValue::object(std::string_view key, JsonNeed need) const {
    JsonValue f = field(key);
    if (f.isObject()) return f;
    if (f.exists())
        f.problem("got " + f.describe() + ", allowed an object; using its defaults");
    else if (need == JsonNeed::Required)
        f.problem("missing, allowed an object; using its defaults");
    // The missing view keeps the path, so reads inside the rejected object fall back to their
    // defaults and can still report where they were.
    return {reader_, nullptr, f.path_};
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> out;
    if (!isArray()) return out;
    out.reserve(value_->size());
    // Unlike field(), a null element stays an existing view, so indexes match the document and a
    // read reports it as "null" of the wrong type.
    for (size_t i = 0; i < value_->size(); ++i)
        out.push_back({reader_, &(*value_)[i], path_ + "[" + std::to_string(i) + "]"});
    return out;
}

// Both failures give an empty list, so a caller's loop simply does nothing.
std::vector<JsonValue> JsonValue::elements(std::string_view key, JsonNeed need) const {
    JsonValue f = field(key);
    if (f.isArray()) return f.elements();
    if (f.exists())
        f.problem("got " + f.describe() + ", allowed a list; using none");
    else if (need == JsonNeed::Required)
        f.problem("missing, allowed a list; using none");
    return {};
}

void JsonValue::problem(const std::string& what) const { reader_->report(path_, what); }

std::string JsonValue::describe() const {
    // A view without a value. The "null" at the end is for a null list element, which does have
    // one.
    if (!value_) return "nothing";
    const json& v = *value_;
    if (v.is_string()) return "the text " + inQuotes(v.get_ref<const std::string&>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number()) return numberText(v.get<double>());
    if (v.is_array()) return "a list of " + std::to_string(v.size());
    if (v.is_object()) return "an object";
    return "null";
}

// Returns false in each case so that a read can end with it. An optional value that is absent
// stays silent.
bool JsonValue::missing(JsonNeed need, const std::string& allowed,
                        const std::string& fallback) const {
    if (need == JsonNeed::Required) problem("missing, allowed " + allowed + "; using " + fallback);
    return false;
}

// Called before out is touched, so the fallback text shows the value that really stays in use.
bool JsonValue::wrong(const std::string& allowed, const std::string& fallback) const {
    problem("got " + describe() + ", allowed " + allowed + "; using " + fallback);
    return false;
}

bool JsonValue::read(int& out, int lo, int hi, JsonNeed need) const {
    const std::string allowed = rangeText("a whole number", (long long)lo, (long long)hi);
    if (!value_) return missing(need, allowed, std::to_string(out));
    double d = 0;
    // Going through double accepts 8.0 and 1e1 as whole numbers and rejects 8.5. Each int is exact
    // in a double, so the bounds compare exactly, and they are checked before the cast.
    if (!asNumber(*value_, d) || !std::isfinite(d) || std::floor(d) != d || d < lo || d > hi)
        return wrong(allowed, std::to_string(out));
    out = static_cast<int>(d);
    return true;
}

bool JsonValue::read(uint64_t& out, uint64_t lo, uint64_t hi, JsonNeed need) const {
    const std::string allowed =
        "a whole number in " + std::to_string(lo) + ".." + std::to_string(hi);
    if (!value_) return missing(need, allowed, std::to_string(out));
    uint64_t v = 0;
    // Stays in integers, because a double cannot hold each whole number above 2^53. As a result
    // 8.0 is refused here, though the int read takes it. The second branch covers values stored as
    // signed; negative ones are refused.
    if (value_->is_number_unsigned())
        v = value_->get<uint64_t>();
    else if (value_->is_number_integer() && value_->get<int64_t>() >= 0)
        v = static_cast<uint64_t>(value_->get<int64_t>());
    else
        return wrong(allowed, std::to_string(out));
    if (v < lo || v > hi) return wrong(allowed, std::to_string(out));
    out = v;
    return true;
}

bool JsonValue::read(float& out, float lo, float hi, JsonNeed need) const {
    const std::string allowed = rangeText("a number", lo, hi);
    if (!value_) return missing(need, allowed, numberText(out));
    float f = 0;
    if (!floatIn(*value_, lo, hi, f)) return wrong(allowed, numberText(out));
    out = f;
    return true;
}

bool JsonValue::read(bool& out, JsonNeed need) const {
    const std::string fallback = out ? "true" : "false";
    if (!value_) return missing(need, "true or false", fallback);
    // Only a real boolean passes; 0, 1 and "true" are reported as wrong.
    if (!value_->is_boolean()) return wrong("true or false", fallback);
    out = value_->get<bool>();
    return true;
}

bool JsonValue::read(std::string& out, size_t maxLength, JsonNeed need) const {
    const std::string allowed = "a text of at most " + std::to_string(maxLength) + " characters";
    if (!value_) return missing(need, allowed, inQuotes(out));
    // The limit is in bytes. Text that is too long is refused whole, not cut.
    if (!value_->is_string() || value_->get_ref<const std::string&>().size() > maxLength)
        return wrong(allowed, inQuotes(out));
    out = value_->get<std::string>();
    return true;
}

bool JsonValue::read(Vec2& out, float lo, float hi, JsonNeed need) const {
    // Starts as the current value, and a failed readNumbers leaves it alone, so the message can
    // show it as the fallback.
    float v[2] = {out.x, out.y};
    const std::string allowed = rangeText("a list of 2 numbers", lo, hi);
    if (!value_) return missing(need, allowed, vecText(v, 2));
    if (!readNumbers(value_, v, 2, lo, hi)) return wrong(allowed, vecText(v, 2));
    out = {v[0], v[1]};
    return true;
}

bool JsonValue::read(Vec3& out, float lo, float hi, JsonNeed need) const {
    float v[3] = {out.x, out.y, out.z};
    const std::string allowed = rangeText("a list of 3 numbers", lo, hi);
    if (!value_) return missing(need, allowed, vecText(v, 3));
    if (!readNumbers(value_, v, 3, lo, hi)) return wrong(allowed, vecText(v, 3));
    out = {v[0], v[1], v[2]};
    return true;
}

// ---- JsonReader ------------------------------------------------------------------------------

JsonReader::JsonReader(std::string file, std::string_view text, std::string fallback)
    : file_(std::move(file)), doc_(std::make_unique<json>()) {
    // Each early return leaves parsed_ false, which makes root() a missing view; reads through it
    // then keep their defaults.
    if (text.size() > kMaxFileBytes) {
        report("", "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB; " + fallback);
        return;
    }
    *doc_ = json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions switched off, malformed text comes back as a discarded value instead of a
    // throw.
    if (doc_->is_discarded()) {
        *doc_ = json();
        report("", "not valid JSON; " + fallback);
        return;
    }
    if (!doc_->is_object()) {
        // The message describes the root, so it has to be built before the document is reset.
        report("", "the document is " + view(*doc_, "").describe() + ", allowed an object; " +
                       fallback);
        *doc_ = json();
        return;
    }
    parsed_ = true;
}

JsonReader JsonReader::fromFile(const std::string& path, std::string file, std::string fallback) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // "{}" parses without a problem, so the unreadable file yields exactly one message;
        // parsed_ is then taken back by hand.
        JsonReader r(std::move(file), "{}");
        r.parsed_ = false;
        r.report("", "cannot be read; " + fallback);
        return r;
    }
    std::string text;
    char buf[65536];
    // The last, short read fails the stream but still delivers bytes, so gcount() keeps the loop
    // going for that tail.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, size_t(in.gcount()));
        // Stops just past the limit. The text is then already too large, so the constructor
        // refuses it with its usual message and no huge file fills memory.
        if (text.size() > kMaxFileBytes) break;
    }
    return JsonReader(std::move(file), text, std::move(fallback));
}

// Defined here because the header only forward-declares the JSON type, and deleting doc_ needs the
// complete one.
JsonReader::~JsonReader() = default;
// Views hold a pointer to their reader, so take them from the reader in its final place, not
// before a move.
JsonReader::JsonReader(JsonReader&&) noexcept = default;

JsonValue JsonReader::root() const { return {this, parsed_ ? doc_.get() : nullptr, ""}; }

JsonValue JsonReader::view(const nlohmann::json& value, std::string path) const {
    return {this, value.is_null() ? nullptr : &value, std::move(path)};
}

// Const so that read-only views can report; the list is mutable for this. With a path the line
// reads "file: path: what", without one "file: what".
void JsonReader::report(const std::string& path, const std::string& what) const {
    std::string line = file_ + ": " + (path.empty() ? "" : path + ": ") + what;
    Log::info(line);
    problems_.push_back(std::move(line));
}

}  // namespace mc
