// FDYScene: a bonus scene; it shows FDYPanel when it starts.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class FDYScene final : public Component {
    MC_COMPONENT(FDYScene)
public:
    void start() override;
};

}  // namespace mc
