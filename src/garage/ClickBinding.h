// Binds a garage widget's operation to the click of the button on its node (the handle keeps a
// destroyed widget from being called).
#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

template <class T>
void onButtonClick(T* widget, void (T::*op)()) {
    Button* b = widget->node()->template getComponent<Button>();
    if (!b) return;
    b->addClickListener([h = Handle<T>(widget), op] {
        if (T* w = h.get()) (w->*op)();
    });
}

}  // namespace mc
