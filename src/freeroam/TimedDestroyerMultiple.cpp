// TimedDestroyerMultiple: a delayed destroy of the whole group requested at creation.
#include "freeroam/TimedDestroyerMultiple.h"
#include "platform/core/Node.h"

namespace mc {

void TimedDestroyerMultiple::awake() { destroy(node(), time); }

}  // namespace mc
