/*
 * Supplies the loaders for the event assets. One table of paths and factories is built on first
 * use, from fixed entries plus the event catalogue, and both the path list and the registration
 * read it, so the two name the same assets. Filling the table builds no nodes: a factory runs when
 * its registered loader is called, and the node tree it returns is wrapped in a Template.
 */
#include "content/events/EventContent.h"
#include <functional>
#include <memory>
#include "content/events/EventCatalog.h"
#include "content/events/EventCourses.h"
#include "content/events/EventMarkers.h"
#include "freeroam/EventCourse.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc {

namespace {

struct Entry {
    std::string path;
    std::function<Node*()> make;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = [] {
        std::vector<Entry> t = {
            {"Events/CheckpointCollider", [] { return EventMarkers::checkpointMarker("TimeTrial"); }},
            {"Events/CheckpointColliderParkour", [] { return EventMarkers::checkpointMarker("Parkour"); }},
            {"Events/DriftCheckpoint", [] { return EventMarkers::checkpointMarker("DriftExtreme"); }},
            {"TimerObject", &EventMarkers::timerObject},
        };
        for (const char* kind : {"TimeTrial", "Parkour", "StreetShow", "DriftExtreme", "SpeedCamera"})
            t.push_back({"Events/Icons/" + std::string(kind) + "Icon", [kind] { return EventMarkers::icon(kind); }});
        // The lambdas below hold e by reference, which stays valid because the catalogue is a
        // static const list. Level numbers in the paths count from 0, so the first level of time
        // trial 1 becomes Events/EventStarters/0/TimeTrial/1.
        for (const EventSpec& e : EventCatalog::all()) {
            for (int level = 0; level < static_cast<int>(e.levels.size()); ++level) {
                const std::string l = std::to_string(level);
                t.push_back({"Events/EventStarters/" + l + "/" + e.type + "/" + e.no,
                             [&e, level] { return EventMarkers::marker(e, level); }});
                // A speed camera has no course to ride, so it gets a marker and nothing here.
                if (e.type != "SpeedCamera")
                    t.push_back({EventCourse::coursePath(e.type, level, e.no),
                                 [&e, level] { return EventCourses::course(e, level); }});
            }
        }
        return t;
    }();
    return list;
}

}  // namespace

const std::vector<std::string>& eventResourcePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (const Entry& e : entries()) p.push_back(e.path);
        return p;
    }();
    return paths;
}

void registerEventContent() {
    for (const Entry& e : entries()) {
        auto make = e.make;
        Resources::registerAsset(e.path, [make]() -> std::shared_ptr<Asset> {
            return std::make_shared<Template>(make());
        });
    }
}

}  // namespace mc
