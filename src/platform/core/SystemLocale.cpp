// SystemLocale: read from the environment the way the C library would choose messages.
#include "platform/core/SystemLocale.h"
#include <cctype>
#include <cstdlib>

namespace mc {

std::string SystemLocale::languageOf(const std::string& name) {
    std::string tag;
    for (char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (tag == "c" || tag == "posix") return "";
    return tag;
}

std::string SystemLocale::language() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return languageOf(v);
    }
    return "";
}

}  // namespace mc
