/*
 * Loads the animation definitions from animationdefs.xml in the graphics folder and keeps them by
 * name. The first instance() or get() call builds the registry and reads the file, so the graphics
 * path must be set by then. readXML() hands each element to readAnimationDef(), which finds the
 * image maps by name; entries it cannot use are logged and skipped, and the rest still load.
 */
#include "AnimationDefs.h"

#include "AnimationDef.h"
#include "ImageMaps.h"
#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"

namespace ZGUI {

namespace {

const char* const kTag = "AnimationDefs";
constexpr double kDefaultFrameTime = 0.1;

void warn(const std::string& text) {
    eng::logLine(eng::LogPriority::Warn, kTag, text);
}

// A time attribute: its value when above 0, the fallback when it is missing
// or not above 0 (logged).
double readTime(const XmlElement& element, const char* attribute, double fallback, const std::string& name) {
    double time = fallback;
    // Written as a negation so that NaN is refused too; time <= 0 would let it through.
    if (element.queryDoubleAttribute(attribute, time) == 0 && !(time > 0)) {
        warn("animation " + name + ": a " + attribute + " not above 0 is taken as " +
             std::to_string(fallback));
        time = fallback;
    }
    return time;
}

} // namespace

AnimationDefs* AnimationDefs::pinstance_ = nullptr;

AnimationDefs* AnimationDefs::instance() {
    if (!pinstance_) {
        // pinstance_ is set only once the constructor returns, so nothing called while loading may
        // ask for instance(), or it would build another registry.
        pinstance_ = new AnimationDefs();
    }
    return pinstance_;
}

void AnimationDefs::deleteInstance() {
    // Frees the definitions as well, so pointers from get() end here. A later instance() reads the
    // file again.
    delete pinstance_;
    pinstance_ = nullptr;
}

AnimationDef* AnimationDefs::get(const std::string& name) {
    const auto& definitions = instance()->definitions_;
    auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : found->second.get();
}

AnimationDefs::AnimationDefs() {
    readXML(Pathnames::instance()->getGraphics() + "animationdefs.xml");
}

AnimationDefs::~AnimationDefs() = default;

void AnimationDefs::readXML(const std::string& path) {
    XmlDocument document;
    document.loadFile(path);
    XmlElement root = document.getRoot();
    if (!document.isLoadOkay() || !root.isValid()) {
        warn("no animations in " + path);
        return;
    }
    root.forEachChild("animationdef", [&](XmlElement& element) { readAnimationDef(element); });
}

void AnimationDefs::readAnimationDef(XmlElement& element) {
    std::string name;
    if (element.queryStringAttribute("name", name) != 0 || name.empty()) {
        warn("an animation without a name is skipped");
        return;
    }
    bool loop = true;
    element.queryBoolAttribute("loop", loop);
    // Serves as the fallback for each frame: with frametime 0.2, a frame whose time is 0 is shown
    // for 0.2 s.
    const double frameTime = readTime(element, "frametime", kDefaultFrameTime, name);
    auto definition = std::make_unique<AnimationDef>(name, loop);
    element.forEachChild("frame", [&](XmlElement& child) {
        std::string mapName;
        child.queryStringAttribute("imagemap", mapName);
        AnimationDef::Frame frame;
        frame.imageMap = ImageMaps::get(mapName);
        if (!frame.imageMap) {
            warn("animation " + name + ": no image map \"" + mapName + "\", frame skipped");
            // Leaves only this callback, so the animation's other frames are still read.
            return;
        }
        child.queryIntAttribute("cell", frame.cell);
        child.queryBoolAttribute("flipx", frame.flipX);
        child.queryBoolAttribute("flipy", frame.flipY);
        frame.time = readTime(child, "time", frameTime, name);
        definition->addFrame(frame);
    });
    // Tested before the slot is touched, so an empty duplicate does not replace a good definition,
    // and get() gives null for a name that had no usable frame.
    if (definition->getNumFrames() == 0) {
        warn("animation " + name + " has no frames and is skipped");
        return;
    }
    std::unique_ptr<AnimationDef>& slot = definitions_[name];
    if (slot) {
        warn("animation " + name + " is given twice: the later one is kept");
    }
    slot = std::move(definition);
}

} // namespace ZGUI
