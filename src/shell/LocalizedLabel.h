// LocalizedLabel: remembers the English caption of a shell label so it can be shown again in
// either language.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class LocalizedLabel final : public Component {
    MC_COMPONENT(LocalizedLabel)
public:
    std::string english;
};

}  // namespace mc
