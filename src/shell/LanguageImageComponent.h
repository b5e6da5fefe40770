// LanguageImageComponent: an image with a picture per interface language (pictures that carry
// text); the shell's caption pass switches it with the labels.
#pragma once
#include <string>
#include "platform/core/Component.h"
#include "shell/LanguageManager.h"

namespace mc {

class Image;

class LanguageImageComponent final : public Component {
    MC_COMPONENT(LanguageImageComponent)
public:
    std::string ChineseSprite;
    std::string EnglishSprite;
    Handle<Image> image;  // the image on this node when unset
    MC_HANDLES(image)

    void ChangLanguage(Language language);
};

}  // namespace mc
