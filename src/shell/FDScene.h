// FDScene: a bonus scene; it shows FDPanel when it starts.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class FDScene final : public Component {
    MC_COMPONENT(FDScene)
public:
    void start() override;
};

}  // namespace mc
