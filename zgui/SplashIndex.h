#pragma once

#include "SplashButton.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ZGUI {

class SplashRecords;
class SplashTarget;

// What the splash server's index offers this run.
struct SplashChoice {
    bool parsed = false;   // the text parsed and its root is `splashes`
    bool chosen = false;   // a splash suits this device and the local record
    std::string name;      // the chosen splash's `splashname`
    std::string imageLink; // its picture's path under the server address
    std::vector<SplashButton> buttons;
    std::vector<std::string> notShown; // splashes passed over, in order, the chosen one left out
    std::vector<std::string> listed;   // every splash the index names
};

// Reads the splash index (the server's `splash_release.xml`) and picks the first splash that suits
// the target and that the local record allows. The text is downloaded, so it is checked first:
// bounded in size and nesting before it is parsed, a picture path kept only when it is a plain
// relative path, a link kept only when it is http or https.
class SplashIndex {
public:
    // Elements nest four deep in a well-formed index; anything much deeper is refused.
    static const int kMaxDepth = 16;

    // The choice made from the text; parsed false (and nothing chosen) when the text is over
    // maxBytes, nests too deep, does not parse or lacks the `splashes` root.
    static SplashChoice parseInfoXML(const std::string& text, size_t maxBytes, const SplashTarget& target,
                                     const SplashRecords& records);

    // True for a non-empty relative path of letters, digits, "_", "-", "." and "/", with no empty,
    // "." or ".." part: it can only name a file below the server address.
    static bool isSafePicturePath(const std::string& path);
};

} // namespace ZGUI
