// DestructibleProp: a prop that breaks when the car drives into it; objectToInstantiate is the
// template of the broken prop that replaces it.
#pragma once
#include <memory>
#include "platform/core/Component.h"

namespace mc {

class Template;

class DestructibleProp final : public Component {
    MC_COMPONENT(DestructibleProp)
public:
    std::shared_ptr<Template> objectToInstantiate;
    int bountyPower = 0;  // kept with the prop's data; no rule reads it
};

}  // namespace mc
