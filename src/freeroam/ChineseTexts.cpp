#include "freeroam/ChineseTexts.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {

const ChineseTexts::Entry kHud[] = {
    {"gearCaption", "挡位"},      {"nitroCaption", "氮气"},    {"coinsCaption", "金币"},
    {"cashCaption", "现金"},      {"diamondCaption", "钻石"},  {"lightsButton", "车灯"},
    {"restartCarButton", "复位"}, {"gearUpButton", "加档"},    {"gearDownButton", "减档"},
};

const ChineseTexts::Entry kPause[] = {
    {"pauseTitle", "暂停"},
    {"generalTabButton", "常规"},
    {"settingsTabButton", "设置"},
    {"resumeButton", "继续"},
    {"garageButton", "车库"},
    {"restartButton", "重新开始"},
    {"pauseMarketButton", "钻石市场"},
    {"pauseLeaveEventButton", "放弃挑战"},
    {"quitButton", "退出"},
    {"controlsCaption", "操作"},
    {"controlsList",
     "键盘\nW / 上  油门    S / 下  刹车、倒车\nA D / 左 右  转向    空格  手刹\n"
     "Shift  氮气    Z / X  减档 / 加档\nC  视角    L  车灯    R  复位    Esc  暂停\n\n"
     "手柄\n左摇杆  转向    RT / LT  油门 / 刹车\nA  氮气    X  手刹    Y  视角\n"
     "LB / RB  换档    Back  复位    Start  暂停\n\n触屏\n左侧为方向键、方向盘或重力感应，右侧为踏板"},
    {"steeringCaption", "转向"},
    {"arrowsButton", "方向键"},
    {"steeringWheelButton", "方向盘"},
    {"tiltButton", "重力感应"},
    {"arrowSensitivityCaption", "方向键灵敏度"},
    {"steeringWheelSensitivityCaption", "方向盘灵敏度"},
    {"tiltSensitivityCaption", "重力感应灵敏度"},
    {"gearCaption", "换档"},
    {"automaticShiftingButton", "自动"},
    {"manualShiftingButton", "手动"},
    {"cameraCaption", "视角"},
    {"settingsCameraButton", "切换视角"},
    {"volumeCaption", "音量"},
    {"graphicsCaption", "画质"},
    {"lowGraphicsButton", "低"},
    {"mediumGraphicsButton", "中"},
    {"highGraphicsButton", "高"},
    {"unitsCaption", "单位"},
    {"kmButton", "公里/时"},
    {"mileButton", "英里/时"},
    {"quitConfirmText", "退出游戏？\n骑行记录已保存。"},
    {"quitConfirmButton", "退出"},
    {"quitCancelButton", "取消"},
};

}  // namespace

void ChineseTexts::apply(Node* root, std::span<const Entry> texts) {
    if (!root) return;
    for (const Entry& t : texts)
        if (Node* n = root->findDeep(t.node)) {
            Label* l = n->getComponent<Label>();
            if (!l)
                if (Node* inner = n->find("Label")) l = inner->getComponent<Label>();
            if (l) l->setText(t.zh);
        }
}

void ChineseTexts::applyHud(Node* hud) {
    if (LanguageManager::isChinese()) apply(hud, kHud);
}

void ChineseTexts::applyPause(Node* pause) {
    if (LanguageManager::isChinese()) apply(pause, kPause);
}

}  // namespace mc
