// UiManager: runs the circuit race. Holds the four cars (the player's first) still until the
// start-light countdown ends, shows speed, gear, rpm, lap and the player's position while the
// race runs, switches the race cameras (button or C key / pad Y; F1 and F2 toggle the flying and
// walking development views), and shows the finish screen once the player's lap passes the race
// length. (Not the shell's panel manager UIManager.)
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class AudioSource;
class CarEngine;
class Image;
class Label;
class Material;
class MeshRenderer;
class Slider;
class TrackManager;

class UiManager final : public Component {
    MC_COMPONENT(UiManager)
public:
    std::vector<Handle<CarEngine>> car;             // element 0 is the player's car
    std::vector<Handle<TrackManager>> carControl;   // filled from car at creation
    Handle<Node> instMenuUi;
    std::string menuUiTemplate = "UI/RaceMenu";  // the race menu's template
    std::vector<Handle<Node>> cameras;  // race cameras in switching order
    Handle<Node> finalCam, finalMenu;
    std::vector<Handle<Node>> startLights;
    Handle<MeshRenderer> rendStartLight;
    std::shared_ptr<Material> lightTextureR, lightTextureG;
    Handle<Node> interiorHi, interiorLow, speedometer, btoCams;
    Handle<Node> dashboardDisplay;  // the dashboard read-outs, shown with the driver's view
    Handle<Node> dollyCam;          // the fly-in camera, put away when it reaches the grid
    Handle<Node> drivingControls;   // the on-screen pedals and arrows, put away at the finish
    Handle<Node> flybyView, walkView;  // keyboard development views, toggled by F1 and F2
    Handle<AudioSource> engineSound;  // the player's engine, pitched by the revs
    Handle<Label> txtCamName, txtSpeed, txtKm, txtSpeedPainel, txtRPMPainel, txtLap, txtFinal, pos1;
    Handle<Label> txtTotalLaps;  // "/3" beside the lap
    Handle<Image> imgGear;
    std::vector<std::string> sptGear;  // sprite path per gear index
    Handle<Slider> rpmSlider;
    float waitTime = 2;
    bool running = false;
    int lap = 1;
    int totalLaps = 3;
    int currentActiveCam = 0;
    bool finished = false;  // the finish screen is up (the result is kept from then on)

    void NextCamera();
    void SceneLoad();
    // Leaves the race for free roam (the finish menu's button; the application never quits).
    void Quit();
    void IniciaStartGird();
    // Hands the player's car to a computer driver (benchmarks, demonstrations, after the finish).
    void AutoDrive();
    int playerPosition() const { return position_; }

    void visitHandles(HandleVisitor& v) override;
    void awake() override;
    void update() override;
    void declareOperations(Operations& ops) override;

private:
    Coroutine lightCountdown();
    void wireMenu(Node* menu);
    void showCamera(int index, bool title);
    void updateSpeed(CarEngine& player);
    void rank();
    void applyFinish();
    int position_ = 4;
};

}  // namespace mc
