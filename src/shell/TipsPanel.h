// TipsPanel: the reward notice — an icon and an amount or a name, and a take button that runs the
// reward's callback once and closes the notice.
#pragma once
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class Image;
class Label;

class TipsPanel final : public BasePanel {
    MC_COMPONENT(TipsPanel)
public:
    Handle<Image> image;
    Handle<Label> countText;
    Handle<Button> getBtn;
    Handle<Label> countCaption;  // the English form of a named reward, in the English interface
    std::vector<std::string> sprites{"UI/Icons/Coin", "UI/Icons/Brawn"};  // by reward type
    std::function<void()> GetAction;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(image, countText, getBtn, countCaption);
    }
    void awake() override;
    void Init() override;
    void UpdateContext(int type, int count, std::function<void()> cellBack);
    // `name` is shown as it is given; the English interface adds its English form beneath it.
    void UpdateContext(const std::string& name, const std::string& icon);
    void OnGet();
};

}  // namespace mc
