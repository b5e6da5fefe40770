// Declares a MenuController operation that calls a member function of one of its parts, the
// call's arguments converted to the function's parameter types (missing ones default).
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>
#include "freeroam/MenuController.h"
#include "platform/core/Operations.h"

namespace mc {

namespace detail {

template <class P, class F, class... A, std::size_t... I>
void callPart(P& part, F fn, const Args& a, std::index_sequence<I...>) {
    (part.*fn)(Operations::convert<std::decay_t<A>>(I < a.size() ? a[I] : Value())...);
}

}  // namespace detail

// Declares the operation `name` as `fn` of the part `member`.
template <class P, class... A>
void addPartOp(Operations& ops, const char* name, P MenuController::*member, void (P::*fn)(A...)) {
    ops.addRaw(name, [member, fn](Component& c, const Args& a) {
        detail::callPart<P, decltype(fn), A...>(static_cast<MenuController&>(c).*member, fn, a,
                                                std::index_sequence_for<A...>{});
    });
}

}  // namespace mc
