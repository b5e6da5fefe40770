// SystemLocale: the language part of locale names.
#include <gtest/gtest.h>
#include "platform/core/SystemLocale.h"

namespace mc {

// Checks that the text before the first underscore or dot becomes the language tag, and that C,
// POSIX and an empty name give an empty one.
TEST(SystemLocale, TakesTheLanguagePart) {
    struct Case {
        const char* name;
        const char* tag;
    } cases[] = {{"zh_CN.UTF-8", "zh"}, {"zh_TW", "zh"}, {"en_US.UTF-8", "en"}, {"de", "de"},
                 {"C", ""},           {"C.UTF-8", ""}, {"POSIX", ""},         {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(SystemLocale::languageOf(c.name), c.tag) << c.name;
}

}  // namespace mc
