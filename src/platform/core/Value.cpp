// Conversions of operation and message arguments between bool, number and text.
#include "platform/core/Value.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mc {

// Converts a stored value to the type the caller asks for, switching on the variant index and
// giving false, zero or empty text when nothing is stored. Text counts as true unless it is empty,
// "0", "false" or "False", so "no" is true.
bool Value::asBool() const {
    switch (v_.index()) {
        case 1:
            return std::get<bool>(v_);
        case 2:
            return std::get<double>(v_) != 0;
        case 3: {
            const auto& s = std::get<std::string>(v_);
            return !s.empty() && s != "false" && s != "0" && s != "False";
        }
        default:
            return false;
    }
}

int Value::asInt() const {
    double d = 0;
    switch (v_.index()) {
        case 1:
            return std::get<bool>(v_) ? 1 : 0;
        case 2:
            d = std::get<double>(v_);
            break;
        case 3:
            // Reads the leading number and ignores what follows: "12abc" gives 12, and text
            // without a number gives 0.
            d = std::strtod(std::get<std::string>(v_).c_str(), nullptr);
            break;
        default:
            return 0;
    }
    // Casting NaN or an out-of-range double to int is undefined, so those cases are settled before
    // the cast, which drops the fraction: -2.9 becomes -2.
    if (!std::isfinite(d)) return 0;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

float Value::asFloat() const {
    switch (v_.index()) {
        case 1:
            return std::get<bool>(v_) ? 1.0f : 0.0f;
        case 2:
            return static_cast<float>(std::get<double>(v_));
        case 3:
            return std::strtof(std::get<std::string>(v_).c_str(), nullptr);
        default:
            return 0;
    }
}

std::string Value::asString() const {
    switch (v_.index()) {
        case 1:
            return std::get<bool>(v_) ? "true" : "false";
        case 2: {
            double d = std::get<double>(v_);
            char buf[40];
            // Whole numbers below 1e15 print without a point or exponent, so 3.0 becomes "3".
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
                std::snprintf(buf, sizeof buf, "%.0f", d);
            else
                std::snprintf(buf, sizeof buf, "%.9g", d);
            return buf;
        }
        case 3:
            return std::get<std::string>(v_);
        default:
            return {};
    }
}

}  // namespace mc
