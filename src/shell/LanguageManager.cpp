// LanguageManager: remembered interface language.
#include "shell/LanguageManager.h"
#include "platform/core/SystemLocale.h"
#include "platform/store/Prefs.h"

namespace mc {

// Settles the interface language on first use and caches it. A stored choice goes before the
// system's language, and setLanguage fills cache and store together, so a later query needs no
// lookup.
Language LanguageManager::currentLanguage() {
    if (!loaded_) {
        // A language chosen before wins; otherwise the system's (Chinese for "zh", else English).
        if (Prefs::hasKey(kStoreKey))
            current_ = Prefs::getInt(kStoreKey) == 1 ? Language::Chinese : Language::English;
        else
            current_ = SystemLocale::language() == "zh" ? Language::Chinese : Language::English;
        loaded_ = true;
    }
    return current_;
}

void LanguageManager::setLanguage(Language l) {
    current_ = l;
    loaded_ = true;
    // Reading treats any stored value other than 1 as English.
    Prefs::setInt(kStoreKey, l == Language::Chinese ? 1 : 0);
}

void LanguageManager::initialise(std::string_view option) {
    // With an empty or unknown option, the dropped cache makes the next query decide afresh.
    loaded_ = false;
    if (option == "zh")
        setLanguage(Language::Chinese);
    else if (option == "en")
        setLanguage(Language::English);
}

const std::string& LanguageManager::pick(const std::string& chinese, const std::string& english) {
    return isChinese() ? chinese : english;
}

}  // namespace mc
