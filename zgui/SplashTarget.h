#pragma once

#include "XmlElement.h"

#include <string>

namespace ZGUI {

// What a splash's conditions are matched against: this game, its system, device class, version,
// internet state and store. The six tests look at the condition element's children of the same
// name (`game`, `os`, `device`, `version`, `internet`, `store`).
class SplashTarget {
public:
    // The values of this game; the device class is "tablet" or "phone".
    explicit SplashTarget(bool tablet);

    // `def` when the element has no child named category; otherwise whether the text of some
    // such child is exactly value.
    static bool checkIsIncluded(XmlElement element, const std::string& category, const std::string& value,
                                bool def);

    bool gameIsIncluded(const XmlElement& element, bool def) const;
    bool osIsIncluded(const XmlElement& element, bool def) const;
    bool deviceIsIncluded(const XmlElement& element, bool def) const;
    bool versionIsIncluded(const XmlElement& element, bool def) const;
    bool internetIsIncluded(const XmlElement& element, bool def) const;
    bool storeIsIncluded(const XmlElement& element, bool def) const;

    // All six tests, each with `def`, are true.
    bool allIncluded(const XmlElement& element, bool def) const;
    // Any of the six tests, each with `def`, is true.
    bool anyIncluded(const XmlElement& element, bool def) const;

    const std::string& getDevice() const { return device_; }

private:
    std::string game_ = "gobblon";
    std::string os_ = "android";
    std::string device_;
    std::string version_ = "full";
    std::string internet_ = "unknown";
    std::string store_ = "googleplay";
};

} // namespace ZGUI
