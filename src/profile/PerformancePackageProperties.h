// PerformancePackageProperties: labels and lock/installed markers of a performance package
// entry (content data).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class PerformancePackageProperties final : public Component {
    MC_COMPONENT(PerformancePackageProperties)
public:
    Handle<Node> packageNumberLabel;
    Handle<Node> packageNameLabel;
    Handle<Node> lockedParent;
    Handle<Node> installedParent;

    MC_HANDLES(packageNumberLabel, packageNameLabel, lockedParent, installedParent)
};

}  // namespace mc
