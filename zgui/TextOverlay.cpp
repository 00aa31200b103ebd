/*
 * Reads caption blocks from an XML file once, in the constructor, and keeps them in document
 * order.
 */
#include "TextOverlay.h"

#include "Log.h"
#include "Pathnames.h"
#include "PlainFileName.h"
#include "XmlDocument.h"

namespace ZGUI {

TextOverlay::TextOverlay(const std::string& fileName) {
    // Checked before the name is joined to the graphics folder's path, so a refused name never
    // reaches the file system.
    if (!isPlainFileName(fileName)) {
        eng::logLine(eng::LogPriority::Error, "TextOverlay",
                     "caption file \"" + fileName + "\" is not a plain file name: no captions");
        return;
    }
    XmlDocument document;
    document.loadFile(Pathnames::instance()->getGraphics() + fileName);
    XmlElement root = document.getRoot();
    // The load itself is not checked; a failed one is expected to show here as an invalid root.
    if (!root.isValid()) {
        return;
    }
    root.forEachChild("block", [&](XmlElement& element) {
        Block block;
        element.queryIntAttribute("x", block.x);
        element.queryIntAttribute("y", block.y);
        element.queryIntAttribute("width", block.width);
        element.queryStringAttribute("text", block.text);
        blocks.push_back(block);
    });
}

void TextOverlay::draw(int, int, double) {}

} // namespace ZGUI
