#pragma once

#include <map>
#include <memory>
#include <string>

namespace ZGUI {

class AnimationDef;
class XmlElement;

// The animation registry: every definition of animationdefs.xml (graphics
// folder; layout in content/README.md) by name. Owns them; the pointers it
// hands out stay valid until the registry is deleted. Frames name image maps
// of the image-map registry.
class AnimationDefs {
public:
    // The registry, made on first use, when the file is read.
    static AnimationDefs* instance();
    static void deleteInstance();

    // The definition of that name, the registry made if needed; none for an
    // unknown name (which is not added).
    static AnimationDef* get(const std::string& name);

private:
    AnimationDefs();
    ~AnimationDefs();
    AnimationDefs(const AnimationDefs&) = delete;
    AnimationDefs& operator=(const AnimationDefs&) = delete;

    void readXML(const std::string& path);
    void readAnimationDef(XmlElement& element);

    static AnimationDefs* pinstance_;
    std::map<std::string, std::unique_ptr<AnimationDef>> definitions_;
};

} // namespace ZGUI
