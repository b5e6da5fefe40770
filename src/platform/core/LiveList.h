// LiveList<T>: the enabled instances of a component type, in the order they were enabled, kept
// by the components themselves (add in onEnable, remove in onDisable and the destructor) so a
// per-frame walk never searches the scene. The list outlives every static (never destroyed).
#pragma once
#include <algorithm>
#include <vector>

namespace mc {

template <class T>
class LiveList {
public:
    static const std::vector<T*>& all() { return list(); }
    static T* last() { return list().empty() ? nullptr : list().back(); }
    // Adds t at the end (moving it there when it is listed already).
    static void add(T* t) {
        remove(t);
        list().push_back(t);
    }
    static void remove(T* t) {
        auto& l = list();
        l.erase(std::remove(l.begin(), l.end(), t), l.end());
    }

private:
    static std::vector<T*>& list() {
        static auto* l = new std::vector<T*>();
        return *l;
    }
};

}  // namespace mc
