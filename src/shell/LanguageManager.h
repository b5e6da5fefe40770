// LanguageManager: the interface language (English or Chinese), chosen on the command line
// (--lang en|zh), remembered in the profile from the last choice, or else the system's language.
#pragma once
#include <string>
#include <string_view>

namespace mc {

enum class Language { English, Chinese };

class LanguageManager {
public:
    static Language currentLanguage();
    // Sets and remembers the language.
    static void setLanguage(Language l);
    // "en" / "zh" from the command line; empty keeps the remembered one.
    static void initialise(std::string_view option);
    static bool isChinese() { return currentLanguage() == Language::Chinese; }
    // The Chinese text when the interface is Chinese, the English text otherwise.
    static const std::string& pick(const std::string& chinese, const std::string& english);
    static constexpr const char* kStoreKey = "InterfaceLanguage";

private:
    static inline bool loaded_ = false;
    static inline Language current_ = Language::English;
};

}  // namespace mc
