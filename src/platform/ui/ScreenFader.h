// ScreenFader: the one screen fader the scenes share. On a node that covers the screen (or any
// part of it) it fades that node's picture in and out in real time, so it also runs while the
// game clock stands still: fadeIn shows the node and brings it to full opacity, fadeOut takes it
// to transparent and then hides it. A fade replaces the one running; a fade's callback runs once
// when it ends (never when it was replaced or the node went away). While shown, the cover takes
// the pointer so nothing behind it is pressed; once it fades out, it lets the pointer through.
#pragma once
#include <functional>
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace mc {

class ScreenFader final : public Component {
    MC_COMPONENT(ScreenFader)
public:
    float seconds = 0.3f;  // default fade length (the operations take it when given no length)

    // A full-screen cover of a colour on its own canvas above the given sort order, hidden.
    static ScreenFader* create(const char* name, Color color, int sortOrder, Node* parent = nullptr);

    void fadeIn(float fadeSeconds, std::function<void()> done = {});
    void fadeOut(float fadeSeconds, std::function<void()> done = {});
    bool fading() const;
    // Opacity now (its node's alpha), 0 when hidden.
    float opacity() const;

    // Operations: "FadeIn" / "FadeOut" with an optional length in seconds.
    void FadeIn(float fadeSeconds);
    void FadeOut(float fadeSeconds);
    void declareOperations(Operations& ops) override;

private:
    void takePointer(bool take);
    void fadeTo(float alpha, float fadeSeconds, bool hideAtEnd, std::function<void()> done);
};

}  // namespace mc
