// Running tweens: one entry per (node, channel) (a sequence occupies the channel of its current
// step). Entries advance after the after-movement updates; completions run once at the end and
// never on replacement or destruction.
#include "platform/core/Tween.h"
#include <algorithm>
#include <memory>
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Quat.h"

namespace mc {

namespace {
// Keeps running tweens in one global list and moves them forward whenever step() is called.
// start() and sequence() both go through add(), which cancels the channel's current entry before
// appending a new one; advance() then waits out the delay, captures the start value, writes the
// eased value and moves on to the next leg or step. Cancelling and finishing only set dead, and
// compact() erases such entries once no step() is running. Handles let an entry notice that its
// node is gone.
struct Running {
    uint64_t id = 0;
    Handle<Node> target;
    std::vector<TweenSpec> steps;
    size_t index = 0;
    float elapsed = 0;  // in the current leg, after the delay
    float waited = 0;   // of the current step's delay
    int legsDone = 0;
    bool began = false;  // the current step captured its start value
    bool reversed = false;
    bool dead = false;
    // Rotation steps turn between these the short way; the Euler end value names the end
    // orientation, whatever range its angles are written in.
    Quat fromRot, toRot;
    const TweenSpec& spec() const { return steps[index]; }
};

struct State {
    // Held by pointer so that a Running stays at its address when a completion starts a tween and
    // the vector reallocates during advance().
    std::vector<std::unique_ptr<Running>> list;
    // Incremented before use, so the first id is 1 and 0 stays free to mean no tween.
    uint64_t nextId = 0;
    int depth = 0;
};
State& st() {
    static State& s = *new State;  // lives for the program (assets may free nodes at exit)
    return s;
}

Vec4 lerp4(Vec4 a, Vec4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

// Does nothing while step() is on the stack, because erasing would shift the indexes it loops over
// and free the entry being advanced.
void compact() {
    State& s = st();
    if (s.depth > 0) return;
    s.list.erase(std::remove_if(s.list.begin(), s.list.end(), [](auto& r) { return r->dead; }),
                 s.list.end());
}

// Matches the channel of the current step only: a sequence that will reach ch in a later step
// keeps running.
void cancelChannel(Node* target, TweenChannel ch) {
    for (auto& r : st().list)
        if (!r->dead && r->target.get() == target && r->spec().channel == ch) r->dead = true;
}

TweenId add(Node* target, std::vector<TweenSpec> steps) {
    if (!target || steps.empty()) return {};
    // The negated test also catches NaN, which fails every comparison; NaN and negative durations
    // become 0.
    for (auto& s : steps)
        if (!(s.duration >= 0)) s.duration = 0;
    cancelChannel(target, steps.front().channel);
    auto r = std::make_unique<Running>();
    r->id = ++st().nextId;
    r->target = target;
    r->steps = std::move(steps);
    TweenId id{r->id};
    st().list.push_back(std::move(r));
    return id;
}

// Uses the completion of the last step only; those set on earlier steps of a sequence are not run.
// The entry is dead before the callback, so isRunning() already reports false inside it.
void finish(Running& r) {
    r.dead = true;
    const TweenSpec& last = r.steps.back();
    auto done = last.onComplete;
    std::string op = last.completeOp;
    Handle<Node> opTarget = last.completeTarget;
    if (done) done();
    if (!op.empty()) {
        Node* n = opTarget.get();
        // The tweened node stands in only when the handle has no id. A handle with an id that no
        // longer resolves leaves the operation uncalled.
        if (!n && !opTarget.id()) n = r.target.get();
        if (n) n->call(op);
    }
}

// Advances one entry by dt; returns when it waits for more time or ended.
void advance(Running& r, float gameDelta, float realDelta) {
    Node* n = r.target.get();
    if (!n) {
        r.dead = true;  // target gone: no completion
        return;
    }
    const TweenSpec* sp = &r.spec();
    // The clock is picked once per call, so time left over for a following step in the same frame
    // comes from this step's clock.
    float dt = sp->realTime ? realDelta : gameDelta;
    // Each pass handles one leg or step. The limit bounds very short loops: a 0.001 s leg with a
    // 0.1 s frame would need about 100 passes, so it stops after 64 and drops the rest.
    for (int guard = 0; guard < 64 && !r.dead; ++guard) {
        sp = &r.spec();
        if (r.waited < sp->delay) {
            r.waited += dt;
            if (r.waited < sp->delay) return;
            // Only the time past the delay counts as motion: with a delay of 0.5, waited at 0.45
            // and dt 0.1, waited becomes 0.55 and 0.05 carries on. Loop legs do not reset waited,
            // so the delay comes before the first leg only.
            dt = r.waited - sp->delay;
        }
        // Runs after the delay, so a start taken from the node includes whatever moved it while
        // this step was waiting.
        if (!r.began) {
            r.began = true;
            if (sp->fromCurrent)
                r.steps[r.index].from = Tween::readChannel(n, sp->channel, sp->worldSpace);
            if (sp->channel == TweenChannel::Rotation) {
                const Transform& t = n->transform();
                r.fromRot = !sp->fromCurrent ? Quat::euler(sp->from.xyz())
                            : sp->worldSpace ? t.rotation()
                                             : t.localRotation();
                r.toRot = Quat::euler(sp->to.xyz());
            }
            // A sequence step replaces whatever else runs on its channel.
            for (auto& o : st().list)
                if (o.get() != &r && !o->dead && o->target.get() == n &&
                    o->spec().channel == sp->channel)
                    o->dead = true;
        }
        r.elapsed += dt;
        dt = 0;
        // A zero duration counts as complete at once, which also avoids dividing by zero.
        float t = sp->duration > 0 ? r.elapsed / sp->duration : 1.0f;
        bool legEnd = t >= 1.0f;
        float u = applyEase(sp->ease, std::min(t, 1.0f));
        // A returning PingPong leg mirrors the eased value: a linear leg at t = 0.25 gives u =
        // 0.75, still near the end value.
        if (r.reversed) u = 1.0f - u;
        if (sp->channel == TweenChannel::Rotation) {
            const Quat q = Quat::slerp(r.fromRot, r.toRot, u);
            if (sp->worldSpace)
                n->transform().setRotation(q);
            else
                n->transform().setLocalRotation(q);
        } else {
            Tween::writeChannel(n, sp->channel, lerp4(sp->from, sp->to, u), sp->worldSpace);
        }
        if (!legEnd) return;
        // Overshoot is handed to the next leg or step so timing does not drift: a 0.3 s leg that
        // reaches 0.35 passes on 0.05.
        float over = sp->duration > 0 ? r.elapsed - sp->duration : 0;
        if (sp->loop != TweenLoop::Once) {
            ++r.legsDone;
            // The leg just finished is already counted, so loops = 2 with PingPong goes out and
            // back once, and loops = 0 still plays one leg.
            if (sp->loops < 0 || r.legsDone < sp->loops) {
                r.elapsed = 0;
                if (sp->loop == TweenLoop::PingPong) r.reversed = !r.reversed;
                if (sp->duration <= 0) return;  // a zero-length loop advances once per frame
                dt = over;
                if (dt <= 0) return;
                continue;
            }
        }
        // Unlike a loop leg, the next step begins in this frame even with no time left over, so
        // without a delay it writes its start value now.
        if (r.index + 1 < r.steps.size()) {
            ++r.index;
            r.elapsed = 0;
            r.waited = 0;
            r.legsDone = 0;
            r.began = false;
            r.reversed = false;
            dt = over;
            continue;
        }
        finish(r);
        return;
    }
}
}  // namespace

TweenId Tween::start(Node* target, TweenSpec spec) { return add(target, {std::move(spec)}); }

TweenId Tween::sequence(Node* target, std::vector<TweenSpec> steps) {
    return add(target, std::move(steps));
}

void Tween::cancel(Node* target, TweenChannel ch) {
    cancelChannel(target, ch);
    compact();
}

// Also marks entries whose node is already gone, whatever target was passed.
void Tween::cancelAll(Node* target) {
    for (auto& r : st().list)
        if (r->target.get() == target || !r->target.get()) r->dead = true;
    compact();
}

void Tween::cancel(TweenId id) {
    for (auto& r : st().list)
        if (r->id == id.id) r->dead = true;
    compact();
}

bool Tween::isRunning(Node* target, TweenChannel ch) {
    for (auto& r : st().list)
        if (!r->dead && r->target.get() == target && r->spec().channel == ch) return true;
    return false;
}

// An id whose entry was erased is not found and reads as not running, the same as a finished one.
bool Tween::isRunning(TweenId id) {
    for (auto& r : st().list)
        if (r->id == id.id) return !r->dead && r->target.get() != nullptr;
    return false;
}

// An entry whose node was destroyed still counts until step() or cancelAll() marks it dead.
size_t Tween::activeCount() {
    size_t n = 0;
    for (auto& r : st().list) n += r->dead ? 0 : 1;
    return n;
}

TweenSpec Tween::spec(TweenChannel ch, Vec4 to, float seconds, Ease e) {
    TweenSpec s;
    s.channel = ch;
    s.to = to;
    s.duration = seconds;
    s.ease = e;
    return s;
}

TweenId Tween::moveTo(Node* n, Vec3 to, float seconds, Ease e, bool world) {
    TweenSpec s = spec(TweenChannel::Position, {to, 0}, seconds, e);
    s.worldSpace = world;
    return start(n, s);
}

TweenId Tween::rotateTo(Node* n, Vec3 eulerTo, float seconds, Ease e, bool world) {
    TweenSpec s = spec(TweenChannel::Rotation, {eulerTo, 0}, seconds, e);
    s.worldSpace = world;
    return start(n, s);
}

TweenId Tween::scaleTo(Node* n, Vec3 to, float seconds, Ease e) {
    return start(n, spec(TweenChannel::Scale, {to, 0}, seconds, e));
}

TweenId Tween::alphaTo(Node* n, float to, float seconds, Ease e, bool realTime) {
    TweenSpec s = spec(TweenChannel::Alpha, {to, 0, 0, 0}, seconds, e);
    s.realTime = realTime;
    return start(n, s);
}

TweenId Tween::colorTo(Node* n, Color to, float seconds, Ease e) {
    return start(n, spec(TweenChannel::Color, {to.r, to.g, to.b, to.a}, seconds, e));
}

// Alpha and colour come from the first component that reports one, with opaque or white as the
// fallback. Scale is local even when world is set.
Vec4 Tween::readChannel(Node* n, TweenChannel ch, bool world) {
    if (!n) return {};
    Transform& t = n->transform();
    switch (ch) {
        case TweenChannel::Position:
            return {world ? t.position() : t.localPosition(), 0};
        case TweenChannel::Scale:
            return {t.localScale(), 0};
        case TweenChannel::Rotation:
            return {world ? t.eulerAngles() : t.localEulerAngles(), 0};
        case TweenChannel::Alpha:
            for (auto& c : n->components()) {
                float a;
                if (c->readAlpha(a)) return {a, 0, 0, 0};
            }
            return {1, 0, 0, 0};
        case TweenChannel::Color:
            for (auto& c : n->components()) {
                Color col;
                if (c->readColor(col)) return {col.r, col.g, col.b, col.a};
            }
            return {1, 1, 1, 1};
    }
    return {};
}

// Alpha and colour go to every component, although readChannel() takes them from just one, so
// components that started with different values end up alike.
void Tween::writeChannel(Node* n, TweenChannel ch, Vec4 v, bool world) {
    if (!n) return;
    Transform& t = n->transform();
    switch (ch) {
        case TweenChannel::Position:
            if (world)
                t.setPosition(v.xyz());
            else
                t.setLocalPosition(v.xyz());
            break;
        case TweenChannel::Scale:
            t.setLocalScale(v.xyz());
            break;
        case TweenChannel::Rotation:
            if (world)
                t.setEulerAngles(v.xyz());
            else
                t.setLocalEulerAngles(v.xyz());
            break;
        case TweenChannel::Alpha:
            for (size_t i = 0; i < n->components().size(); ++i) n->components()[i]->applyAlpha(v.x);
            break;
        case TweenChannel::Color:
            for (size_t i = 0; i < n->components().size(); ++i)
                n->components()[i]->applyColor(Color{v.x, v.y, v.z, v.w});
            break;
    }
}

void Tween::step(float gameDelta, float realDelta) {
    State& s = st();
    ++s.depth;
    size_t count = s.list.size();  // tweens started by a completion wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Running& r = *s.list[i];
        // An earlier entry in this pass may have cancelled this one, so dead is checked just
        // before advancing.
        if (!r.dead) advance(r, gameDelta, realDelta);
    }
    --s.depth;
    compact();
}

void Tween::clear() {
    st().list.clear();  // ids keep counting so old ones stay stale
}

}  // namespace mc
