// JsonReader: the one way content and data files (city layout and placements, bikes, wheels, UI
// layouts ...) are read. Every value is checked for its type and its allowed range; a problem
// never throws or aborts: it becomes one log line naming the file, the field, what is allowed
// and the fallback that is used instead ("city/layout.json: city.blocksX: got the text "ten",
// allowed a whole number in 2..16; using 8"), and the reader keeps the list for the caller
// (which may refuse the whole file instead).
//
//   JsonReader r("city/layout.json", text);
//   JsonValue city = r.root().field("city");
//   city.get("blocksX", p.blocksX, 2, 16);
//   for (const JsonValue& b : city.elements("specialBlocks")) ...
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "platform/core/Vec.h"

namespace mc {

class JsonReader;

enum class JsonNeed : uint8_t { Optional, Required };

// A view of one value of a reader's document with its field path ("city.specialBlocks[2]").
// A missing value is a view that exists() is false for; reading from it keeps the fallback.
class JsonValue {
public:
    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isText(size_t length) const;  // a text of exactly this length
    const std::string& path() const { return path_; }
    const JsonReader& reader() const { return *reader_; }
    const nlohmann::json* raw() const { return value_; }

    // The field of this object (not an object, or no such field: a missing view).
    JsonValue field(std::string_view key) const;
    bool has(std::string_view key) const;
    // The field names of this object, in the document's order (sorted); empty for others.
    std::vector<std::string> keys() const;
    // The field as an object: present but of another type is a problem (and a missing view).
    JsonValue object(std::string_view key, JsonNeed need = JsonNeed::Optional) const;
    // The elements of this array, or of the field `key` (present but not an array: a problem).
    std::vector<JsonValue> elements() const;
    std::vector<JsonValue> elements(std::string_view key, JsonNeed need = JsonNeed::Optional) const;

    // Reads this value into out when it is of the type and in [lo, hi]; else reports the problem
    // (a missing value only when required) and keeps out. True when out was set.
    bool read(int& out, int lo, int hi, JsonNeed need = JsonNeed::Required) const;
    bool read(uint64_t& out, uint64_t lo, uint64_t hi, JsonNeed need = JsonNeed::Required) const;
    bool read(float& out, float lo, float hi, JsonNeed need = JsonNeed::Required) const;
    bool read(bool& out, JsonNeed need = JsonNeed::Required) const;
    bool read(std::string& out, size_t maxLength, JsonNeed need = JsonNeed::Required) const;
    bool read(Vec2& out, float lo, float hi, JsonNeed need = JsonNeed::Required) const;
    bool read(Vec3& out, float lo, float hi, JsonNeed need = JsonNeed::Required) const;

    // The same for the field `key` of this object; a missing field is a problem when required.
    template <class T, class... Range>
    bool get(std::string_view key, T& out, Range... range) const {
        return field(key).read(out, range..., JsonNeed::Optional);
    }
    template <class T, class... Range>
    bool require(std::string_view key, T& out, Range... range) const {
        return field(key).read(out, range..., JsonNeed::Required);
    }

    // Reports a problem with this value (for checks of the caller's own, such as a colour).
    void problem(const std::string& what) const;
    // A short description of the value for messages: the text "ten", a list, 1e+30 ...
    std::string describe() const;

private:
    friend class JsonReader;
    JsonValue(const JsonReader* r, const nlohmann::json* v, std::string path)
        : reader_(r), value_(v), path_(std::move(path)) {}
    bool missing(JsonNeed need, const std::string& allowed, const std::string& fallback) const;
    bool wrong(const std::string& allowed, const std::string& fallback) const;

    const JsonReader* reader_;
    const nlohmann::json* value_;
    std::string path_;
};

class JsonReader {
public:
    // Parses text, the contents of `file` (the name every message starts with). Malformed text
    // is one problem and leaves a document without values; `fallback` says in that message what
    // the game does instead.
    JsonReader(std::string file, std::string_view text,
               std::string fallback = "using the defaults");
    // Reads the file at path (shown as `file`); an unreadable file is one problem.
    static JsonReader fromFile(const std::string& path, std::string file,
                               std::string fallback = "using the defaults");
    ~JsonReader();
    JsonReader(JsonReader&&) noexcept;
    JsonReader& operator=(JsonReader&&) = delete;

    const std::string& file() const { return file_; }
    // The text was JSON with an object at its root.
    bool parsed() const { return parsed_; }
    // The whole document (a missing view when the text did not parse as an object).
    JsonValue root() const;
    // A view of a raw value of this reader's document under a path (for readers that walk the
    // document themselves).
    JsonValue view(const nlohmann::json& value, std::string path) const;

    // Every problem so far, one line each (already logged).
    const std::vector<std::string>& problems() const { return problems_; }
    void report(const std::string& path, const std::string& what) const;

private:
    std::string file_;
    std::unique_ptr<nlohmann::json> doc_;
    bool parsed_ = false;
    mutable std::vector<std::string> problems_;
};

}  // namespace mc
