#pragma once

#include "XmlElement.h"

#include <memory>
#include <string>

class TiXmlDocument;

namespace ZGUI {

// An XML document: the tree of a data or save file. Owns its tree; the elements it hands out are
// views that must not outlive it.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Reads the whole file and parses it. A missing or empty file leaves an empty document and
    // isLoadOkay false. Malformed XML, or a file without any element, leaves the part that parsed
    // and isLoadOkay true; it is logged, and the file is kept as <path>.bad when it is next saved.
    void loadFile(const std::string& path);
    // Parses the text; isLoadOkay becomes true. Every text handed out is UTF-8, whatever the
    // declared encoding (see XmlText), with line ends as "\n".
    void loadString(const std::string& text);
    bool isLoadOkay() const { return loadOkay_; }

    // The first child element of the document, whatever its name; invalid when none.
    XmlElement getRoot();
    // The first child element with that name; invalid when none.
    XmlElement getRoot(const std::string& name);
    // Empties the document and makes the element its only child: an owned element moves in and its
    // wrapper becomes invalid; a view is copied.
    void setRoot(XmlElement& element);

    // The document as the library prints it (no declaration is added); empty on failure.
    std::string toString() const;
    // Writes toString() to path safely (see SafeFileWriter); false on failure, the old file intact.
    bool saveFile(const std::string& path) const;

private:
    bool print(std::string& text) const;

    std::unique_ptr<TiXmlDocument> document_;
    bool loadOkay_ = false;
};

} // namespace ZGUI
