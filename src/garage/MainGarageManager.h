// MainGarageManager: the controller of the "MainGarage" scene. It prepares the profile and the
// line-up of every bike when the scene starts, keeps the navigation state of the garage pages,
// moves the camera rig between viewpoints, runs the shared purchase dialog and hands over to
// free roam. Its responsibilities live in owned parts: navigation (pages, back, camera), the
// showroom (line-up and purchase), upgrades, the paint shop (paint, metal, vinyls, LEDs, tint),
// the wheel shop (rims, tyres, stance), the map strip, settings and prompts (look-around,
// messages, rating prompt, storage permission).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "garage/GarageFields.h"
#include "garage/GarageMapStrip.h"
#include "garage/GarageNavigation.h"
#include "garage/GaragePaintShop.h"
#include "garage/GaragePrompts.h"
#include "garage/GarageSettings.h"
#include "garage/GarageShowroom.h"
#include "garage/GarageUpgrades.h"
#include "garage/GarageWheelShop.h"
#include "platform/core/Component.h"

namespace mc {

class AudioClip;
class AudioSource;
class BlurEffect;
class Button;
class Camera;
class Image;
class Label;
class ScrollStrip;
class Slider;
class StockCarProperties;
class CarKeeper;
class PartKeeperSimple;
class TuningColorSetter;
class TuningStanceSetter;
class CameraRotateAroundObject;
class Texture;

class MainGarageManager final : public Component {
    MC_COMPONENT(MainGarageManager)
public:
    MainGarageManager();
    MainGarageManager(const MainGarageManager& o);
    ~MainGarageManager() override;

    // ---- navigation state ----
    std::string currentMenu = "Garage";
    std::string currentAltMenu;
    std::string currentCustomizationMenu;
    std::string currentTuningType = "Visual";
    std::string currentTextureSelectingType;

    // ---- line-up state ----
    std::vector<Handle<Node>> cars;
    int currentCarNumber = 0;
    int currentDirection = 1;
    Handle<StockCarProperties> scp;
    std::string currentCarID;
    Handle<CarKeeper> carKeeper;
    Handle<PartKeeperSimple> currentPartKeeper;
    Handle<Node> currentPartsPosition;
    Handle<Node> partsPivot;
    Handle<Node> carLedProjector;
    Handle<Node> firstCarObject;
    bool garageLoaded = false;
    int currentPrice = 0;

    // ---- camera rig values recorded at start-up ----
    float cameraStartZ = 0;
    Vec3 startedCameraCenterPos, startCamCenterPosition, startCamPivotPosition,
        camAnimStartPosition;
    Color activeButtonColor{0.96f, 0.71f, 0.16f, 1};
    Color deactiveButtonColor{0.18f, 0.26f, 0.34f, 1};
    float mileMultiplier = 1;

    // ---- customisation state shared by the editors ----
    std::string currentCustomizationName;
    int currentCustomizationPrice = 0;
    int currentMetalPrice = 0;
    int currentArrayNumber = 0;
    int currentArrayNumberToRemember = -1000;
    std::vector<Handle<Node>> selectorDots;
    int dotDistance = 80;

    // ---- scene objects (see GarageFields.h) ----
#define MC_DECLARE_NODE(n) Handle<Node> n;
#define MC_DECLARE_BUTTON(n) Handle<Button> n;
#define MC_DECLARE_LABEL(n) Handle<Label> n;
#define MC_DECLARE_IMAGE(n) Handle<Image> n;
#define MC_DECLARE_SLIDER(n) Handle<Slider> n;
    MC_GARAGE_NODES(MC_DECLARE_NODE)
    MC_GARAGE_BUTTONS(MC_DECLARE_BUTTON)
    MC_GARAGE_LABELS(MC_DECLARE_LABEL)
    MC_GARAGE_IMAGES(MC_DECLARE_IMAGE)
    MC_GARAGE_SLIDERS(MC_DECLARE_SLIDER)
#undef MC_DECLARE_NODE
#undef MC_DECLARE_BUTTON
#undef MC_DECLARE_LABEL
#undef MC_DECLARE_IMAGE
#undef MC_DECLARE_SLIDER
    Handle<ScrollStrip> mapScroll;
    Handle<Camera> mainCamera;
    Handle<BlurEffect> blurEffect;
    Handle<TuningColorSetter> tuningColorSetter;
    Handle<TuningStanceSetter> tuningStanceSetter;
    Handle<CameraRotateAroundObject> cameraRotateAroundObject;
    std::vector<Handle<Label>> KMLabels, KMHLabels;
    Handle<AudioSource> effectAudioSource, clickAudioSource, backgroundMusicSource;
    std::shared_ptr<AudioClip> intro, loop, carPurchasedClip, upgradeClip, visualPaintClip,
        visualSelectorClip, bodyPartsSelectorClip;
    std::vector<std::shared_ptr<AudioClip>> installPartClips;
    static inline bool hourSet = false;

    // Wires every field to the node of its name below root (and the scene), logging the
    // missing ones.
    void wire(Node* root);
    void visitHandles(HandleVisitor& v) override;
    void declareOperations(Operations& ops) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- shared operations ----
    void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                     float cameraObjectPositionY, float cameraObjectPositionX,
                     float cameraCenterRotationX);
    void ChangeTitle(const std::string& text);
    // Steps the selector list of the open editor (rims while "Parts", textures while "Visual").
    void selectorArrow();
    void SetActiveAllButtons(bool active);
    void SetActiveArrows();
    void UpdateMainLabels();
    void UpdateKMLabels();
    void DisableBlur();
    // The purchase dialog.
    void ConfirmYes();
    void BuyCustomizationYes();
    void BuyNo();
    void NotEnoughCash();
    void AddCoin();
    void AddGems();
    void CloseAddCoinPanel();
    void ClosePurchased();
    void CloseRewardedAdSucces();
    // Drive hand-over and leaving.
    void FreeModeButton();
    void TrafficModeButton();
    void OpenMapsButton();
    void ExitGameButton();
    void ExitGame();
    void CloseExitGame();
    void HomeButton();
    // The diamond exchange of the run (its market object), when the run has one.
    static Node* marketObject();
    void OpenMarket();
    void CloseMarket();
    void DoNothing() {}

    // Pops in a group: alpha 0, alpha tween restarted, shown, then the pivot's position or
    // scale tween restarted.
    static void popIn(Node* group, Node* pivot = nullptr, bool scalePivot = true);
    // A celebration: the group pops in, its background's colour and the vortex's alpha, scale
    // and rotation tweens play.
    static void celebrate(Node* group, Node* pivot, Node* background, Node* vortex);
    static constexpr float kCelebrationSeconds = 3.0f;  // real time
    static void show(const Handle<Node>& n, bool on);
    static void setText(const Handle<Label>& l, const std::string& text);
    // The shown car's stock properties, or null.
    StockCarProperties* shownStock() const;
    void playClip(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume);
    void playInstallClip(float volume);

    // What the open purchase dialog is for; recorded when it opens, cleared when it closes.
    enum class Pending { None, Car, Customization, Map };
    Pending pending = Pending::None;
    int pendingPrice = 0;
    std::string pendingItem;
    void openDialog(Pending what, int price, const std::string& item, bool diamonds);
    void closeDialog();

    // ---- parts ----
    GarageNavigation navigation;
    GarageShowroom showroom;
    GarageUpgrades upgrades;
    GaragePaintShop paintShop;
    GarageWheelShop wheelShop;
    GarageMapStrip mapStrip;
    GarageSettings settings;
    GaragePrompts prompts;

    // Holds the shown bike still for ten frames while its suspension settles.
    Coroutine KeepCarSamePlace();

private:
    Coroutine ChangeTitleCo(std::string text);
    Coroutine DriveCo();
    Coroutine PlayLoop();
    Coroutine StabilizeFirstCar();
    int backHandler_ = 0;
};

}  // namespace mc
