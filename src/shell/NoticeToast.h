// NoticeToast: the short notice that shows the text of an "ADShowAlert" message over the shell
// canvas for two seconds (real time), then fades away. A new notice replaces the one on show.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Label;

class NoticeToast final : public Component {
    MC_COMPONENT(NoticeToast)
public:
    Handle<Label> noticeText;
    float showSeconds = 2.0f;
    MC_HANDLES(noticeText)

    void awake() override;
    void start() override;
    // Creates the notice from "UI/NoticeToast" on top of the shell canvas.
    static void Show(const std::string& text);
    // Makes the channel service's alerts appear as notices.
    static void Install();
};

}  // namespace mc
