// A small dynamic value for the arguments of named operations and broadcast messages.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace mc {

// Holds nothing, a bool, a number or text, with int and float widened to double so there is one
// number type to handle.
class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(double d) : v_(d) {}
    // Without this overload a string literal would convert to bool.
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    bool isNone() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3; }
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    std::string asString() const;

private:
    // The order is fixed: the type tests and the conversions use these indexes.
    std::variant<std::monostate, bool, double, std::string> v_;
};

using Args = std::vector<Value>;

}  // namespace mc
