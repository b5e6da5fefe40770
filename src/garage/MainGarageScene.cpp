// The "MainGarage" scene builder. Index: layout components · interface tweens · camera rig ·
// audio · wiring of the widgets · the scene.
#include "garage/MainGarageScene.h"
#include <initializer_list>
#include "garage/AskPermissionButton.h"
#include "garage/CameraRotateAroundObject.h"
#include "garage/CheckPermission.h"
#include "garage/CameraRotateButton.h"
#include "garage/CarShopArrowsButton.h"
#include "garage/PartSelector.h"
#include "garage/ColorHuePicker.h"
#include "garage/ColorPickerButton.h"
#include "garage/GarageRoom.h"
#include "garage/MainGarageManager.h"
#include "garage/MapButton.h"
#include "garage/MapKeeper.h"
#include "garage/MetallicButton.h"
#include "garage/QuestionMarkButton.h"
#include "garage/MapParentSizeSetter.h"
#include "garage/TuningColorSetter.h"
#include "garage/TuningStanceSetter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TweenPlayer.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/services/Sky.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include <utility>

namespace mc {

namespace {

// ---- interface tweens (real time, so they run while a frame is frozen) ----
Vec4 v4(std::initializer_list<float> l) {
    // Parts the list leaves out stay 0 and values past the fourth are dropped, so {1} becomes (1,
    // 0, 0, 0) and {0.8, 0.8, 1} becomes (0.8, 0.8, 1, 0). One spec type can thus hold an alpha, a
    // scale, a position or a colour.
    float v[4] = {0, 0, 0, 0};
    int i = 0;
    for (float x : l)
        if (i < 4) v[i++] = x;
    return {v[0], v[1], v[2], v[3]};
}

// Prepares a tween of type T on a node without starting it, and returns it so that the caller can
// set more on it. A null node gives null, which lets callers pass handles that may be empty. One
// node can hold tweens of different types, but a second call with the same T rewrites the first
// one's spec.
template <class T>
T* tween(Node* n, std::initializer_list<float> from, std::initializer_list<float> to, float seconds,
         Ease ease = Ease::OutCubic, TweenLoop loop = TweenLoop::Once) {
    if (!n) return nullptr;
    // An existing tween is reused before one is added, so repeated calls do not stack two tweens
    // of one type that would both drive the same value.
    T* t = n->getComponent<T>();
    if (!t) t = n->addComponent<T>();
    t->spec.from = v4(from);
    t->spec.to = v4(to);
    t->spec.duration = seconds;
    t->spec.realTime = true;
    t->spec.ease = ease;
    t->spec.loop = loop;
    // Left disabled, so filling in the spec changes nothing on screen; whoever wants the tween to
    // run has to enable it, as the opening fades do in interfaceTweens.
    t->setEnabled(false);
    return t;
}

// Only prepares the fade from clear to opaque; the node keeps its present alpha until the tween is
// enabled.
void fadeIn(Node* n, float seconds = 0.25f) { tween<TweenAlpha>(n, {0}, {1}, seconds); }

// Reads the node handles of the controller, so it has to run after wire(). An empty handle is
// skipped inside tween(), and a layout that lacks one of these panels still gets the tweens of the
// others.
void interfaceTweens(MainGarageManager& g) {
    // Five of these nodes, from enyingPivot to thanksForFollowingPivot, get a TweenPosition
    // further down as well. The two types sit side by side on one node.
    for (Node* n :
         {g.upgradeParent.get(), g.visualParent.get(), g.partsParent.get(), g.settingsParent.get(),
          g.carLockedParent.get(), g.buyConfirmationParent.get(), g.purchasedCarParent.get(),
          g.mapUnlockedParent.get(), g.exitGameConfirmation.get(), g.askForEnyingParent.get(),
          g.askForFollowingParent.get(), g.enyingPivot.get(), g.notEnyingPivot.get(),
          g.enyingFollowPivot.get(), g.thanksForEnyingPivot.get(), g.thanksForFollowingPivot.get(),
          g.messageParent.get(), g.mainButtonsParent.get()})
        fadeIn(n);
    // This handle points at a Label and not at a node, so it must be checked before node() is
    // called on it; tween() can only catch a null node.
    if (Label* title = g.mainTitleLabel.get())
        tween<TweenAlpha>(title->node(), {0}, {1}, 0.5f, Ease::InOutQuad);
    // These two run from opaque to clear, while fadeClose below runs the other way and ends
    // opaque, covering what lies behind it.
    tween<TweenAlpha>(g.upgradeEffectParent.get(), {1}, {0}, 0.7f);
    tween<TweenAlpha>(g.nextFade.get(), {1}, {0}, 0.45f);
    tween<TweenAlpha>(g.fadeClose.get(), {0}, {1}, 0.3f);
    // The pop-in grows x and y from 80% to full size. The z scale is given as 1 at both ends,
    // because a part left out would become 0 and flatten the node.
    for (Node* n : {g.buyConfirmationPivot.get(), g.purchasedCarPivot.get(),
                    g.mapUnlockedPivot.get(), g.exitGamePivot.get(), g.mainWarningParent.get()})
        tween<TweenScale>(n, {0.8f, 0.8f, 1}, {1, 1, 1}, 0.3f, Ease::OutBounce);
    // Starts at 1% and not at 0, so the node never has a zero scale on these axes.
    tween<TweenScale>(g.messagePivot.get(), {0.01f, 0.01f, 1}, {1, 1, 1}, 0.35f, Ease::OutCubic);
    // Moves 450 units along x in half a second, from 250 to -200. The end is not 0 as for the
    // other pivots, so a change of this panel's resting place in the layout has to be repeated
    // here.
    tween<TweenPosition>(g.driveModesPivot.get(), {250, 0, 0}, {-200, 0, 0}, 0.5f);
    // Each pivot rises 40 units and comes to rest at (0, 0, 0). These are fixed values, not
    // offsets from where the layout put the node.
    for (Node* n : {g.askForEnyingPivot.get(), g.askForFollowingPivot.get(), g.enyingPivot.get(),
                    g.notEnyingPivot.get(), g.enyingFollowPivot.get(), g.thanksForEnyingPivot.get(),
                    g.thanksForFollowingPivot.get()})
        tween<TweenPosition>(n, {0, -40, 0}, {0, 0, 0}, 0.3f);
    tween<TweenPosition>(g.upgradeEffectArrow.get(), {0, 10, 0}, {0, 60, 0}, 0.7f);
    // Each vortex carries three tweens of different types with their own lengths: it is opaque
    // after 0.4 s, full size after 0.6 s, and goes on turning.
    for (Node* v : {g.purchasedCarVortex.get(), g.mapUnlockedVortex.get()}) {
        tween<TweenAlpha>(v, {0}, {1}, 0.4f);
        tween<TweenScale>(v, {0.4f, 0.4f, 1}, {1.4f, 1.4f, 1}, 0.6f);
        // A turn of 360 degrees in 4 s is 90 degrees a second. The ease is linear and both ends
        // are the same pose, so the loop has no visible seam; an easing curve would make the speed
        // pulse once a turn.
        tween<TweenRotation>(v, {0, 0, 0}, {0, 0, 360}, 4, Ease::Linear, TweenLoop::Loop);
    }
    // The colour tween carries the alpha too, from 0 to 0.35, so these backgrounds get no
    // TweenAlpha; a second tween would compete for the same value.
    for (Node* b : {g.purchasedBackground.get(), g.mapUnlockedBackground.get()})
        tween<TweenColor>(b, {1, 1, 1, 0}, {0.94f, 0.71f, 0.16f, 0.35f}, 0.6f);
    // The first opening of the run fades in from black; later ones from the loading card (both
    // stay in place, clear and letting every touch through).
    if (TweenAlpha* t = tween<TweenAlpha>(g.fadeStart.get(), {1}, {0}, 0.8f)) {
        // Set before the enable on the next line, so that the tween finds the flag when it wakes.
        // tween() has left it disabled, which makes that enable a real change of state.
        t->playOnEnable = true;
        t->setEnabled(true);
    }
    // The loading card's caption fades with the card (an alpha tween reaches one node only).
    Node* loading = g.fadeLoading.get();
    // The card is checked before find() is called on it. Without a card both entries are null,
    // tween() returns null for each and the loop does nothing.
    for (Node* n : {loading, loading ? loading->find("loadingText") : nullptr})
        if (TweenAlpha* t = tween<TweenAlpha>(n, {1}, {0}, 0.6f)) {
            // Card and caption get the same 0.6 s and are enabled in the same pass, so they stay
            // in step.
            t->playOnEnable = true;
            t->setEnabled(true);
        }
}

// ---- camera rig: cameraCenter > cameraRotatePivot > cameraAnimPivot > screenRatioPivot >
// myCamera ----
void buildCameraRig() {
    // Each level has its own transform, so the orbit, an animation and a correction for the screen
    // shape can each drive one node without overwriting the others. All of them add up in the
    // camera's final place.
    Node* center = Node::create("cameraCenter");
    center->transform().setPosition({-0.818f, 1.1f, 0.5f});
    center->transform().setEulerAngles({5, -140, 0});
    Node* orbit = Node::create("cameraRotatePivot", center);
    // Sits on the second level, below the fixed centre, so turning this node swings the camera
    // around the centre and leaves the centre's own position and angles as they are.
    orbit->addComponent<CameraRotateAroundObject>();
    Node* anim = Node::create("cameraAnimPivot", orbit);
    Node* ratio = Node::create("screenRatioPivot", anim);
    Node* cam = Node::create("myCamera", ratio);
    cam->setTag("MainCamera");
    // The only offset below the centre: the camera hangs 5.6 units away along z, and this is the
    // radius of the orbit when the pivots above are turned.
    cam->transform().setLocalPosition({0, 0, -5.6f});
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 40;
    // Depth precision depends on the ratio of far to near, here 120 / 0.1 = 1200. Lowering the
    // near plane costs more of it than raising the far plane by a similar distance.
    c->nearClip = 0.1f;
    c->farClip = 120;
    c->clearFlags = Camera::Clear::SolidColor;
    // Red 27, green 35, blue 44: a dark blue-grey wherever the room leaves the background open.
    c->clearColor = Color::hex(0x1B232C);
    cam->addComponent<AudioListener>();
    auto* blur = cam->addComponent<BlurEffect>();
    // The component is added but switched off, so the effect can be turned on later without
    // building it.
    blur->setEnabled(false);
    cam->addComponent<AmbientOcclusion>();
}

void buildAudio(MainGarageManager& g) {
    // Every source gets a node of its own with no parent, outside the interface tree, so hiding a
    // panel does not touch it. The name passed in is only the node's name.
    auto source = [](const char* name) {
        auto* s = Node::create(name)->addComponent<AudioSource>();
        s->ignorePause = true;
        return s;
    };
    g.effectAudioSource = source("effectAudioSource");
    g.clickAudioSource = source("clickAudioSource");
    AudioSource* music = source("backgroundMusicSource");
    // Lowers the music alone, to 45%; the effect and click sources keep their default volume and
    // stay above it.
    music->volume = 0.45f;
    g.backgroundMusicSource = music;
    // The clips are only loaded and stored on the controller here; nothing starts to play in this
    // function.
    g.loop = Resources::load<AudioClip>("Audios/GarageMusic");
    g.carPurchasedClip = Resources::load<AudioClip>("Audios/CarPurchased");
    g.upgradeClip = Resources::load<AudioClip>("Audios/UpgradeClick");
    g.visualPaintClip = Resources::load<AudioClip>("Audios/VisualPaint");
    g.visualSelectorClip = Resources::load<AudioClip>("Audios/SelectorClick");
    // The same clip serves both lists. This line has to follow the load above, since it copies the
    // handle as it is at that moment.
    g.bodyPartsSelectorClip = g.visualSelectorClip;
    // Picks up whatever the folder holds, so a new installation sound needs no change here.
    // Entries are appended, and a second call on the same controller would double the list.
    for (const auto& clip : Resources::loadAll<AudioClip>("Audios/InstallParts/"))
        g.installPartClips.push_back(clip);
}

// ---- widgets that point at the controller or at each other ----
void wireWidgets(MainGarageManager& g, Node* ui) {
    // Without an interface nothing is wired, and the CheckPermission node further down is not
    // created either.
    if (!ui) return;
    // The argument true takes in inactive nodes as well. It is needed because panels may still be
    // hidden while the scene is built, as the swatches below are; a search of active nodes would
    // leave their widgets without a controller.
    if (auto* picker = ui->getComponentInChildren<ColorPickerButton>(true)) {
        picker->mgm = &g;
        picker->thumb = ui->findDeep("colorPickerThumb");
    }
    if (auto* stance = ui->getComponentInChildren<TuningStanceSetter>(true)) {
        stance->mgm = &g;
        // The sliders are looked up by name from the root of the interface, not below the setter,
        // so they may sit in another branch but their names must be unique. A missing slider
        // leaves the setter's handle as it was.
        if (Node* h = ui->findDeep("heightSlider"))
            stance->heightSlider = h->getComponent<Slider>();
        if (Node* c = ui->findDeep("camberSlider"))
            stance->camberSlider = c->getComponent<Slider>();
    }
    // The pivot is copied from the controller at this moment, so the controller must already hold
    // it; a later change there does not reach the buttons.
    for (auto* b : ui->getComponentsInChildren<CameraRotateButton>(true))
        b->pivot = g.cameraRotateAroundObject;
    if (auto* sizes = ui->getComponentInChildren<MapParentSizeSetter>(true)) sizes->mgm = &g;
    for (auto* arrow : ui->getComponentsInChildren<CarShopArrowsButton>(true)) arrow->mg = &g;
    for (auto* arrow : ui->getComponentsInChildren<PartSelector>(true)) arrow->mgm = &g;
    // The metal swatches: finish and price multiplier by swatch; the colour is the swatch's.
    struct Swatch {
        const char* name;
        float metallic;
        int priceMultiplier;
    };
    // The names must match the node names in the layout exactly. A swatch that is not listed keeps
    // the defaults of its class, metallic 1 and multiplier 1, so a new metal needs a row here to
    // get its own finish and price.
    static constexpr Swatch kSwatches[] = {{"metalChrome", 1.0f, 3},   {"metalGold", 0.9f, 4},
                                           {"metalTitanium", 0.8f, 2}, {"metalCopper", 0.85f, 3},
                                           {"metalGunmetal", 0.7f, 1}, {"metalCandy", 0.6f, 2}};
    for (auto* m : ui->getComponentsInChildren<MetallicButton>(true)) {
        m->mgm = &g;
        // Also a copy taken now: the controller's tuningColorSetter has to be known before this
        // runs.
        m->tcs = g.tuningColorSetter;
        // The swatch's own colour (its button has not woken yet while the swatches are hidden).
        if (Button* b = m->node()->getComponent<Button>())
            if (Widget* w = b->target()) m->metallicColor = w->color;
        // The names in the table are distinct, so at most one row applies: metalGold, for
        // instance, gets metallic 0.9 and multiplier 4.
        for (const Swatch& s : kSwatches)
            if (m->node()->name() == s.name) {
                m->metallic = s.metallic;
                m->priceMultiplier = s.priceMultiplier;
            }
    }
    for (auto* card : ui->getComponentsInChildren<MapButton>(true)) card->mgm = &g;
    // What each upgrade does, behind its row's "?".
    static const std::pair<const char*, const char*> kExplanations[] = {
        {"engineQuestionMark", "Engine: more pulling power at every speed."},
        {"turboQuestionMark", "Turbo: a higher top speed and a stronger push."},
        {"tiresQuestionMark", "Tyres: more grip in the turns and on rough ground."},
        {"transmissionQuestionMark", "Gearbox: quicker gear changes."},
        {"chassisQuestionMark", "Chassis: steadier handling at speed."},
        {"suspensionQuestionMark", "Suspension: better handling on rough ground."}};
    // The box and its label are looked up once and shared by the question buttons; each click
    // replaces the text of the one before.
    Node* questionParent = g.questionParent.get();
    Node* questionLabel = ui->findDeep("questionLabel");
    for (auto* q : ui->getComponentsInChildren<QuestionMarkButton>(true)) {
        q->questionParent = questionParent;
        q->questionLabel = questionLabel ? questionLabel->getComponent<Label>() : nullptr;
        // A button that is not in the table keeps the explanation it had, which is empty unless
        // something else has set it.
        for (const auto& [name, text] : kExplanations)
            if (q->node()->name() == name) q->explanation = text;
    }
    // The question box is not in the list of interfaceTweens, so its fade is prepared here.
    // QuestionMarkButton::OnClick hands this same node to TheManager::AlphaTweener after showing
    // it.
    fadeIn(questionParent);
    for (auto* ask : ui->getComponentsInChildren<AskPermissionButton>(true)) {
        ask->mgm = &g;
        // The button for asking again gets 0, any other one gets 1. The choice rests on the node's
        // name, so renaming that button in the layout would turn its 0 into 1.
        ask->askTime = ask->node()->name() == "askPermissionAgainButton" ? 0 : 1;
    }
    // Made as a separate node outside the interface, so it does not depend on which panels are
    // active.
    auto* check = Node::create("CheckPermission")->addComponent<CheckPermission>();
    check->PermissionRequiredParent = g.permissionRequiredWindowParent;
    check->mgm = &g;
    if (Node* card = ui->findDeep("mapMenuObject"))
        if (auto* k = card->getComponent<MapKeeper>()) {
            // Searches below the card and not the whole interface, so that a label of the same
            // name elsewhere is not taken by mistake. A missing node gives a null label instead of
            // a call on null.
            auto label = [card](const char* n) {
                Node* x = card->findDeep(n);
                return x ? x->getComponent<Label>() : nullptr;
            };
            if (Node* t = card->findDeep("mapTexture")) k->mapTexture = t->getComponent<Image>();
            k->lockedParent = card->findDeep("lockedParent");
            k->unlockedParent = card->findDeep("unlockedParent");
            k->titleLabel = label("titleLabel");
            k->bestScoreLabel = label("bestScoreLabel");
            k->carBestLabel = label("carBestLabel");
            k->totalDriftLabel = label("totalDriftLabel");
            k->totalDriftKMLabel = label("totalDriftKMLabel");
            k->costLabel = label("costLabel");
        }
}

// ---- the Chinese interface: captions of the garage's buttons and headings ----
void chineseCaptions(Node* ui) {
    // In any other language the captions stay as the layout wrote them, so the tables below hold
    // one language only.
    if (!ui || !LanguageManager::isChinese()) return;
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"settingsButton", "设置"},
        {"homeButton", "主页"},
        {"exitGameButton", "退出"},
        {"openMarketButton", "商店"},
        {"backButtonObject", "返回"},
        {"buyCarButton", "购买"},
        {"upgradeButton", "升级"},
        {"customizeButton", "定制"},
        {"partsButton", "配件"},
        {"lookButton", "环顾"},
        {"selectCarButton", "选择"},
        {"openMapsSceneButton", "地图"},
        {"openMapsButton", "出发"},
        {"changeCarButton", "换车"},
        {"driveButton", "驾驶"},
        {"firstMapsButton", "地图"},
        {"firstUpgradeButton", "升级"},
        {"freeModeButton", "自由骑行"},
        {"trafficModeButton", "交通模式"},
        {"driveBackButton", "返回"},
        {"paintButton", "油漆"},
        {"metalButton", "金属"},
        {"vinylsButton", "贴纸"},
        {"ledsButton", "灯光"},
        {"tintButton", "车窗"},
        {"rimsButton", "轮毂"},
        {"stanceButton", "姿态"},
        {"partsRimsButton", "轮毂"},
        {"partsStanceButton", "姿态"},
        {"fullPaintButton", "车身"},
        {"rimPaintButton", "轮毂"},
        {"caliperPaintButton", "卡钳"},
        {"hoodPaintButton", "油箱"},
        {"roofPaintButton", "座罩"},
        {"spoilerPaintButton", "尾部"},
        {"fullMetalButton", "车身"},
        {"rimMetalButton", "轮毂"},
        {"caliperMetalButton", "卡钳"},
        {"hoodMetalButton", "油箱"},
        {"roofMetalButton", "座罩"},
        {"spoilerMetalButton", "尾部"},
        {"camouflageVinylsButton", "迷彩"},
        {"plainVinylsButton", "纯色"},
        {"colorfulVinylsButton", "彩色"},
        {"unlockMapButton", "解锁"},
        {"nextMapButton", "开始"},
        {"mapsBackButton", "返回"},
        {"kmButton", "公里"},
        {"mileButton", "英里"},
        {"arrowsActivateButton", "方向键"},
        {"steeringactivateButton", "方向盘"},
        {"tiltActivateButton", "重力"},
        {"lowGraphicsButton", "低"},
        {"mediumGraphicsButton", "中"},
        {"highGraphicsButton", "高"},
        {"settingsCloseButton", "关闭"},
        {"confirmYesButton", "是"},
        {"confirmNoButton", "否"},
        {"addCoinCloseButton", "关闭"},
        {"closePurchasedButton", "太好了"},
        {"closeMapUnlockedButton", "太好了"},
        {"exitYesButton", "退出"},
        {"exitNoButton", "留下"},
        {"messageOkButton", "确定"},
        {"newCareerOkButton", "确定"},
        {"lookBackButton", "返回"},
        {"engineButton", "升级"},
        {"turboButton", "升级"},
        {"tiresButton", "升级"},
        {"transmissionButton", "升级"},
        {"chassisButton", "升级"},
        {"suspensionButton", "升级"},
        {"questionCloseButton", "确定"},
        {"addCoinCashButton", "+10,000 现金"},
        {"addCoinGemsButton", "+100 钻石"},
        {"rewardOkButton", "确定"},
        {"enyingYes", "喜欢！"},
        {"enyingNo", "不太喜欢"},
        {"reviewButton", "好的"},
        {"noReviewButton", "不用了"},
        {"notEnyingClose", "关闭"},
        {"followA", "关注"},
        {"followB", "新闻"},
        {"followNo", "关闭"},
        {"thanksEnyingClose", "关闭"},
        {"followAskA", "关注"},
        {"followAskB", "新闻"},
        {"followAskNo", "关闭"},
        {"thanksFollowClose", "关闭"},
        {"askPermissionButton", "允许"},
        {"askPermissionAgainButton", "再次请求"}};
    // Goes by node name, and names the layout does not have are skipped. A button added to the
    // layout keeps its original caption until it gets a row here.
    for (const auto& [name, text] : kCaptions)
        if (Node* n = ui->findDeep(name)) {
            // A button's text usually sits on a child called "Label"; if there is none, the
            // button's own node is tried, so both layouts of a button work.
            Node* label = n->find("Label");
            if (Label* l = (label ? label : n)->getComponent<Label>()) l->setText(text);
        }
    static const std::pair<const char*, const char*> kHeadings[] = {
        {"settingsTitle", "设置"},        {"unitCaption", "单位"},
        {"controllerCaption", "控制"},    {"graphicsCaption", "画质"},
        {"viewCaption", "镜头距离"},      {"audioCaption", "音量"},
        {"buyQuestion", "购买？"},        {"driveTitle", "选择骑行方式"},
        {"purchasedTitle", "新车！"},     {"mapUnlockedTitle", "地图已解锁！"},
        {"newCareerTitle", "欢迎！"},     {"newCareerText", "已为你创建新的存档。"},
        {"lookHint", "拖动以环顾摩托车"}, {"exitQuestion", "退出游戏？"},
        {"addCoinTitle", "充值"},
        {"torqueBarPivotCaption", "动力"},  {"handlingBarPivotCaption", "操控"},
        {"offroadBarPivotCaption", "越野"}, {"totalDriveCaption", "里程"},
        {"topSpeedCaption", "最高速度"},    {"bestJumpCaption", "最远跳跃"},
        {"engineTitle", "引擎"},            {"turboTitle", "涡轮"},
        {"tiresTitle", "轮胎"},             {"transmissionTitle", "变速箱"},
        {"chassisTitle", "车架"},           {"suspensionTitle", "悬挂"},
        {"hueCaption", "色相"},             {"softnessCaption", "光泽"},
        {"tintCaption", "色调"},            {"rimSizeCaption", "轮毂尺寸"},
        {"camberCaption", "外倾角"},        {"heightCaption", "离地高度"},
        {"lockedCaption", "未解锁"},        {"bestScoreCaption", "最佳"},
        {"buyPriceCaption", "价格"},        {"buyBankCaption", "你的现金"},
        {"diamondPriceCaption", "钻石"},    {"diamondBankCaption", "你拥有"},
        {"addCoinText", "钱包余额不足。"},  {"purchasedText", "这辆摩托归你了：骑行、改装、喷漆。"},
        {"rewardText", "已获得奖励！"},
        {"askForEnyingPivotText", "骑得开心吗？"},
        {"enyingPivotText", "太好了！稍后愿意给我们写个评价吗？"},
        {"notEnyingPivotText", "很抱歉。我们会继续改进车库和城市。"},
        {"enyingFollowPivotText", "关注游戏的最新消息？"},
        {"thanksForEnyingPivotText", "感谢你的骑行！"},
        {"askForFollowingPivotText", "关注游戏的最新消息？"},
        {"thanksForFollowingPivotText", "谢谢！"},
        {"permissionAskParentText", "游戏需要读取数据文件。允许访问存储吗？"},
        {"permissionDeniedParentText", "没有存储访问权限，车库无法加载。请允许访问。"},
        {"thanksPermText", "谢谢！"},
        {"loadingText", "加载中"}};
    // Headings carry the label on the named node itself, so there is no search for a child as with
    // the buttons. findDeep gives one node for each name, so a heading used twice needs two names.
    for (const auto& [name, text] : kHeadings)
        if (Node* n = ui->findDeep(name))
            if (Label* l = n->getComponent<Label>()) l->setText(text);
}

// The order matters: the room and the camera rig stand before the controller is created, the
// interface exists before wire() receives it, and the steps after wire() read the handles stored
// on the controller.
void buildMainGarageScene() {
    Node* skyNode = Node::create("skyClock");
    auto* sky = skyNode->addComponent<Sky>();
    sky->fixedHour = true;
    GarageRoom::build();
    buildCameraRig();
    Node* ui = nullptr;
    // If the template is missing, ui stays null. The controller is still created, and wireWidgets
    // and chineseCaptions return at once.
    if (const Node* t = Resources::loadTemplate("UI/MainGarage")) ui = instantiate(t);
    Node* controller = Node::create("MainGarageManager");
    auto* g = controller->addComponent<MainGarageManager>();
    // Must come before the calls below: wireWidgets copies handles from the controller to the
    // widgets, and interfaceTweens skips every node whose handle is still empty.
    g->wire(ui);
    buildAudio(*g);
    wireWidgets(*g, ui);
    chineseCaptions(ui);
    interfaceTweens(*g);
}

}  // namespace

// Ties the component names used in layouts to their types, so it has to run before the
// "UI/MainGarage" template is loaded. It only registers; nothing is built until the scene is
// opened.
void registerMainGarageScene() {
    UiLayout::registerComponent<TuningColorSetter>("TuningColorSetter");
    UiLayout::registerComponent<ColorHuePicker>("ColorHuePicker");
    UiLayout::registerComponent<ColorPickerButton>("ColorPickerButton");
    UiLayout::registerComponent<TuningStanceSetter>("TuningStanceSetter");
    UiLayout::registerComponent<CameraRotateButton>("CameraRotateButton");
    UiLayout::registerComponent<MapKeeper>("MapKeeper");
    UiLayout::registerComponent<MapButton>("MapButton");
    UiLayout::registerComponent<QuestionMarkButton>("QuestionMarkButton");
    UiLayout::registerComponent<AskPermissionButton>("AskPermissionButton");
    UiLayout::registerComponent<MetallicButton>("MetallicButton");
    // The editors' list arrows: down steps to the next entry, up to the previous one.
    for (bool next : {true, false})
        UiLayout::registerComponentFactory(next ? "PartSelectorNext" : "PartSelectorPrevious",
                                           [next](Node& n) -> Component* {
                                               // The lambda captures next by value because it is
                                               // called long after the loop variable is gone. Two
                                               // names thus share one class and differ only in
                                               // their flags.
                                               auto* s = n.addComponent<PartSelector>();
                                               // The flags are opposites, so a click has exactly
                                               // one direction: "PartSelectorNext" sets arrayUp,
                                               // which PartSelector::OnClick turns into +1.
                                               s->arrayUp = next;
                                               s->arrayDown = !next;
                                               return s;
                                           });
    // The same pattern for the car shop: one class registered under two names, with the side fixed
    // when the component is created.
    for (bool right : {true, false})
        UiLayout::registerComponentFactory(
            right ? "CarShopArrowsButtonRight" : "CarShopArrowsButtonLeft",
            [right](Node& n) -> Component* {
                auto* a = n.addComponent<CarShopArrowsButton>();
                a->right = right;
                a->left = !right;
                return a;
            });
    UiLayout::registerComponent<MapParentSizeSetter>("MapParentSizeSetter");
    // Hands over the function itself, so every opening of the scene builds a new room, interface
    // and controller.
    SceneManager::registerScene("MainGarage", buildMainGarageScene);
}

}  // namespace mc
