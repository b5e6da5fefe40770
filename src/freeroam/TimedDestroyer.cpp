// TimedDestroyer: a delayed destroy requested at creation.
#include "freeroam/TimedDestroyer.h"
#include "platform/core/Node.h"

namespace mc {

void TimedDestroyer::awake() { destroy(node(), time); }

}  // namespace mc
