// SystemLocale: the user's interface language as the operating system reports it, as a
// lower-case language tag ("en", "zh"); empty when nothing is set.
#pragma once
#include <string>

namespace mc {

class SystemLocale {
public:
    static std::string language();
    // The language part of a locale name: "zh_CN.UTF-8" -> "zh", "C" and "POSIX" -> "".
    static std::string languageOf(const std::string& localeName);
};

}  // namespace mc
