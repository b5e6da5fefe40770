// PrefRanges: a short list searched for the longest matching ending.
#include "platform/store/PrefRanges.h"

#include <vector>

namespace mc {
namespace {

// Keeps one process-wide list of endings and their ranges; add() updates an ending already listed,
// and find() scans the whole list, so the order of registration never decides a match.
struct Rule {
    std::string ending;
    PrefRanges::Range range;
};

std::vector<Rule>& rules() {
    static std::vector<Rule> r;
    return r;
}

}  // namespace

void PrefRanges::add(std::string ending, float lo, float hi, bool neverLower) {
    for (Rule& r : rules())
        if (r.ending == ending) {
            r.range = {lo, hi, neverLower};
            return;
        }
    rules().push_back({std::move(ending), {lo, hi, neverLower}});
}

const PrefRanges::Range* PrefRanges::find(std::string_view key) {
    const Rule* best = nullptr;
    for (const Rule& r : rules())
        if (key.ends_with(r.ending) && (!best || r.ending.size() > best->ending.size())) best = &r;
    // The result points into the vector: use it before the next add() or clear().
    return best ? &best->range : nullptr;
}

void PrefRanges::clear() { rules().clear(); }

}  // namespace mc
