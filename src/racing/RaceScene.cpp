// The "Race" scene builder. Index: world and sky · cars · cameras · menus and controller.
#include "racing/RaceScene.h"
#include <string>
#include "platform/core/NodeWiring.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "racing/AiControl.h"
#include "racing/Camera_Flyby.h"
#include "racing/CarControl.h"
#include "racing/CarEngine.h"
#include "racing/DriverCam.h"
#include "racing/PlayerControl.h"
#include "racing/StartingGridDollyCam.h"
#include "racing/StaticCam.h"
#include "racing/TrackManager.h"
#include "racing/UiManager.h"
#include "racing/WaypointManager.h"

namespace mc {

namespace {

// Index 0 is the player's car and the rest are opponents. UiManager::rank works only with exactly
// four cars, so another count would stop the position display.
constexpr int kCars = 4;
constexpr float kRaceHour = 13.0f;

// Returns null when the template cannot be loaded, so callers must check the result; the builder
// goes on without the world or the finish menu.
Node* place(const std::string& path) {
    const Node* t = Resources::loadTemplate(path);
    if (!t) return nullptr;  // the loader logged it
    Node* n = instantiate(t);
    n->setName(t->name());
    return n;
}

// ---- cars ----
// Puts car `index` on its grid slot, gives it its steering target and its driver.
CarEngine* gridCar(int index, Node* world, WaypointManager* route) {
    // Slots and car templates are numbered from 1, so index 0 takes GridSlot1 and Race/Car1.
    Node* slot = world ? world->findDeep("GridSlot" + std::to_string(index + 1)) : nullptr;
    const Node* t = Resources::loadTemplate("Race/Car" + std::to_string(index + 1));
    // A null result is still pushed into UiManager's car list, which keeps each later car at its
    // own index.
    if (!t) return nullptr;
    // Without a slot the cars stand side by side, 4 apart along x: index 2 lands at x = 8.
    const Vec3 pos = slot ? slot->transform().position() : Vec3{index * 4.0f, 0, 0};
    const Quat rot = slot ? slot->transform().rotation() : Quat::identity();
    Node* carNode = instantiate(t, pos + Vec3{0, 0.05f, 0}, rot);
    carNode->setName(index == 0 ? "PlayerCar" : "RaceCar" + std::to_string(index));
    // Only the player's cabin is the race display's interior: the others' keep plain names.
    if (index != 0)
        for (const char* part : {"Low", "Hi"})
            if (Node* cabin = carNode->findDeep(std::string("interior") + part))
                cabin->setName(std::string("cabin") + part);
    auto* engine = carNode->getComponent<CarEngine>();
    // The display unit follows the player's distance unit.
    if (engine && Prefs::getString("DistanceUnit") == "Mile") engine->speedType = SpeedType::MPH;
    auto* track = carNode->getComponent<TrackManager>();
    Node* target = Node::create(carNode->name() + "Target");
    // TrackManager moves this node along the route and AiControl steers towards it, so both must
    // be given the same one.
    if (track) {
        track->_waypointManager = route;
        track->_target = target;
    }
    auto* ai = carNode->getComponent<AiControl>();
    // The player's AiControl is switched off and gets no target here; AutoDrive later takes the
    // target from the car's TrackManager. Opponents get theirs at once.
    if (index == 0) {
        if (engine) engine->_isPlayer = true;
        if (ai) ai->setEnabled(false);  // the player drives; AutoDrive hands it over
        carNode->addComponent<CarControl>();
    } else if (ai) {
        ai->SetTarget(target);
    }
    return engine;
}

// ---- cameras ----
Node* raceCamera(const char* name, float depth) {
    Node* n = Node::create(name);
    auto* cam = n->addComponent<Camera>();
    cam->farClip = 1600;
    cam->fieldOfView = 40;
    // The race cameras use depth 1 and the development views 5, which puts those on top while they
    // are shown.
    cam->depth = depth;
    n->setTag("MainCamera");
    // Starts hidden. showCamera turns on the selected race camera, applyFinish the final one, and
    // F1 or F2 a development view.
    n->setActive(false);
    return n;
}

// The chase and driver cameras differ only in the point they ride on and the near clip. The
// driver's is 0.05 instead of 0.3, so that cabin parts close to the eye are not cut away.
Node* followCamera(const char* name, CarEngine* player, const char* point, float nearClip) {
    Node* n = raceCamera(name, 1);
    n->getComponent<Camera>()->nearClip = nearClip;
    auto* dc = n->addComponent<DriverCam>();
    dc->_car = player;
    // With a null target DriverCam returns early from its methods and the camera stays where it
    // was created.
    dc->_target = player ? player->node()->findDeep(point) : nullptr;
    dc->_cam = n->getComponent<Camera>();
    return n;
}

// Stands at the mount's position and is turned by StaticCam. If the mount is not found, the camera
// keeps the new node's position but still watches the car.
Node* trackCamera(const char* name, Node* world, const char* mount, Node* watched) {
    Node* n = raceCamera(name, 1);
    if (Node* m = world ? world->findDeep(mount) : nullptr) n->transform().setPosition(m->transform().position());
    n->getComponent<Camera>()->fieldOfView = 30;
    auto* sc = n->addComponent<StaticCam>();
    sc->target = watched;
    return n;
}

// Built apart from raceCamera because this node must stay active: it is the view until
// IniciaStartGird hides it.
Node* dollyCamera(CarEngine* player, UiManager* ui) {
    Node* n = Node::create("StartingGridDollyCam");
    auto* cam = n->addComponent<Camera>();
    cam->farClip = 1600;
    cam->fieldOfView = 40;
    n->setTag("MainCamera");
    n->addComponent<AudioListener>();
    if (player) {
        const Transform& t = player->node()->transform();
        // Behind and above the grid; it reaches the chase position within the first light.
        const Vec3 start = t.position() - t.forward() * 26.0f + Vec3{0, 11, 0} + t.right() * 6.0f;
        // The starting position and direction are set before the dolly component is added, because
        // its awake records them as the place to return to.
        n->transform().setPosition(start);
        n->transform().lookAt(t.position());
    }
    auto* dolly = n->addComponent<StartingGridDollyCam>();
    dolly->target = player ? player->node() : nullptr;
    dolly->targetOffSet = {0, 2.3f, -6.5f};
    // On a level grid the start lies 19.5 behind, 8.7 above and 6 beside the aim, about 22.2 m
    // away. At 16 m per second the stop distance of 3 is reached after about 1.2 s, and the camera
    // turns to the car from about 0.8 s on.
    dolly->speed = 16;
    dolly->stopDistance = 3;
    dolly->lookDistance = 10;
    dolly->camManager = ui;
    return n;
}

// The keyboard development views (F1 flies, F2 walks), drawn over the race cameras while on.
Node* devView(const char* name, Node* world, const char* mount, Vec3 offset, CarEngine* player) {
    Node* n = raceCamera(name, 5);
    // The offset is applied only together with a found mount; otherwise the view stays where the
    // node was created.
    if (Node* m = world ? world->findDeep(mount) : nullptr) n->transform().setPosition(m->transform().position() + offset);
    if (player) n->transform().lookAt(player->node()->transform().position());
    return n;
}

// ---- the scene ----
void buildRaceScene() {
    // The world may be null, so each lookup in it below is guarded, and the cars fall back to
    // their spaced positions.
    Node* world = place("World/Race");
    Node* skyNode = Node::create("skyClock");
    Sky* sky = skyNode->addComponent<Sky>();
    sky->hour = kRaceHour;
    sky->fixedHour = true;
    sky->fogStart = 400;
    // The fog ends at 1500, short of the cameras' far clip of 1600, so scenery has faded out
    // before the far plane cuts it off.
    sky->fogEnd = 1500;
    Node* sun = world ? world->findDeep("Sun") : nullptr;
    sky->sun = sun ? sun->getComponent<Light>() : nullptr;
    Node* wm = world ? world->findDeep("WaypointManager") : nullptr;
    WaypointManager* route = wm ? wm->getComponent<WaypointManager>() : nullptr;

    Node* controller = Node::create("UiManager");
    auto* ui = controller->addComponent<UiManager>();
    // The cars need the world for their slots and the route for their TrackManager, so both are
    // found first. The player must be pushed first, since UiManager treats car[0] as the player.
    for (int i = 0; i < kCars; ++i) ui->car.push_back(gridCar(i, world, route));
    CarEngine* player = ui->car[0].get();
    Node* playerNode = player ? player->node() : nullptr;
    if (playerNode) MC_WIRE(playerNode, ui->interiorHi, ui->interiorLow);

    // Race cameras in switching order; the first is shown when the dolly reaches the grid.
    ui->cameras.push_back(followCamera("Chase Camera", player, "ChaseCamTarget", 0.3f));
    // showCamera compares the active camera's name with "Driver Camera" to switch the cabin and
    // dashboard, so this name must stay the same in both places. The names also appear as the
    // camera button's text.
    ui->cameras.push_back(followCamera("Driver Camera", player, "DriverCamTarget", 0.05f));
    ui->cameras.push_back(trackCamera("Grandstand Camera", world, "GrandstandCameraMount", playerNode));
    ui->cameras.push_back(trackCamera("Hairpin Camera", world, "HairpinCameraMount", playerNode));
    // Kept out of ui->cameras, so NextCamera cannot reach it; applyFinish shows it while hiding
    // the listed ones.
    Node* finalCam = trackCamera("finalCam", world, "FinishCameraMount", playerNode);
    finalCam->getComponent<Camera>()->fieldOfView = 45;
    ui->finalCam = finalCam;
    ui->dollyCam = dollyCamera(player, ui);
    Node* flyby = devView("Camera_Flyby", world, "GrandstandCameraMount", {0, 6, 0}, player);
    flyby->addComponent<Camera_Flyby>();
    ui->flybyView = flyby;
    Node* walker = devView("PlayerControl", world, "GrandstandCameraMount", {0, -7, 0}, player);
    walker->addComponent<PlayerControl>();
    ui->walkView = walker;

    if (world) {
        MC_WIRE(world, ui->rendStartLight);
        // Pushes three entries even if a single light is not found, because lightCountdown
        // switches the lights only when the list holds at least three.
        if (Node* lights = world->findDeep("startLights"))
            for (int k = 1; k <= 3; ++k) ui->startLights.push_back(lights->findDeep("startLight" + std::to_string(k)));
    }
    ui->lightTextureR = Resources::load<Material>("Race/Materials/StartLightRed");
    ui->lightTextureG = Resources::load<Material>("Race/Materials/StartLightGreen");
    // The list index is the gear number, 0 to 5; updateSpeed leaves the picture alone for a gear
    // outside the list.
    for (int g = 0; g < 6; ++g) ui->sptGear.push_back("Race/Gears/" + std::to_string(g));
    // The race ends when the lap number passes this value: lap 4 begins at 3 * 1860 = 5580 m of
    // progress.
    ui->totalLaps = 3;
    Node* finish = place("UI/RaceFinishMenu");
    if (finish) {
        // The result text is wired before the menu is hidden; rank keeps it up to date during the
        // race and applyFinish shows the menu.
        ui->finalMenu = finish;
        MC_WIRE(finish, ui->txtFinal);
        finish->setActive(false);
    }

    // The player's engine, its pitch following the revs (the race display sets it).
    Node* engineNode = Node::create("engineSound", playerNode);
    auto* source = engineNode->addComponent<AudioSource>();
    source->clip = Resources::load<AudioClip>("Audios/EngineSport");
    source->loop = true;
    source->volume = 0.3f;
    source->playOnAwake = true;
    ui->engineSound = source;
}

}  // namespace

// Scenes are loaded by this name, so it must match what callers pass to SceneManager::load.
void registerRaceScene() { SceneManager::registerScene("Race", buildRaceScene); }

}  // namespace mc
