// FDScene and FDYScene: the two bonus scenes; each shows its bonus panel when it starts.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class FDScene final : public Component {
    MC_COMPONENT(FDScene)
public:
    void start() override;
};

class FDYScene final : public Component {
    MC_COMPONENT(FDYScene)
public:
    void start() override;
};

}  // namespace mc
