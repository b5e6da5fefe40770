// LanguageImageComponent: the picture of the interface language.
#include "shell/LanguageImageComponent.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

namespace mc {

void LanguageImageComponent::ChangLanguage(Language language) {
    Image* i = image ? image.get() : node()->getComponent<Image>();
    if (!i) return;
    const std::string& sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
    if (!sprite.empty()) i->setSprite(sprite);
}

}  // namespace mc
