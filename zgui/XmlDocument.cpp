#include "XmlDocument.h"

#include "FileSystem.h"
#include "Log.h"
#include "SafeFileWriter.h"
#include "XmlText.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

namespace ZGUI {

namespace {

// Where an element's name fails to read ("<" then a byte-order mark), the library keeps the
// element without a name; it would be printed as "< />", which reads back as no element. Such
// elements are left out, so that what was read of a malformed file is what a save writes.
void dropNamelessElements(TiXmlNode& node) {
    TiXmlNode* child = node.FirstChild();
    while (child) {
        TiXmlNode* next = child->NextSibling();
        if (child->ToElement() && child->ValueStr().empty()) {
            node.RemoveChild(child);
        } else {
            dropNamelessElements(*child);
        }
        child = next;
    }
}

} // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<TiXmlDocument>()) {}

XmlDocument::~XmlDocument() = default;

void XmlDocument::loadFile(const std::string& path) {
    document_->Clear();
    std::string text;
    if (!eng::FileSystem().readFile(path, text) || text.empty()) {
        loadOkay_ = false;
        return;
    }
    loadString(text);
    // A present file that gives no element at all was not read either: it is kept aside too.
    const bool broken = document_->Error() || !document_->FirstChildElement();
    SafeFileWriter::setBroken(path, broken);
    if (broken) {
        eng::logLine(eng::LogPriority::Warn, "XmlDocument",
                     path + " cannot be read as XML (" +
                         (document_->Error() ? document_->ErrorDesc() : "no element") + ", line " +
                         std::to_string(document_->ErrorRow()) + "); the part before the fault is used");
    }
}

void XmlDocument::loadString(const std::string& text) {
    document_->Clear();
    document_->ClearError();
    // Always the UTF-8 mode: the library's legacy mode keeps Latin-1 bytes and cuts character
    // references to one byte, and the text faces read UTF-8.
    document_->Parse(XmlText::toUtf8(text).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document_->Error()) {
        dropNamelessElements(*document_);
    }
    loadOkay_ = true;
}

XmlElement XmlDocument::getRoot() {
    return XmlElement(document_->FirstChildElement());
}

XmlElement XmlDocument::getRoot(const std::string& name) {
    return XmlElement(document_->FirstChildElement(name.c_str()));
}

void XmlDocument::setRoot(XmlElement& element) {
    if (!element.isValid()) {
        document_->Clear();
        return;
    }
    // A view may point into this very document, so it is copied before the document is emptied.
    TiXmlElement* root = element.releaseOwned();
    if (!root) {
        root = element.getElement()->Clone()->ToElement();
    }
    document_->Clear();
    document_->LinkEndChild(root);
}

bool XmlDocument::print(std::string& text) const {
    // The library prints to a FILE; a memory stream gives exactly what it would write to disk.
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    if (!stream) {
        return false;
    }
    const bool printed = document_->SaveFile(stream);
    const bool closed = std::fclose(stream) == 0;
    if (printed && closed) {
        text.assign(buffer, size);
    }
    std::free(buffer);
    return printed && closed;
}

std::string XmlDocument::toString() const {
    std::string text;
    print(text);
    return text;
}

bool XmlDocument::saveFile(const std::string& path) const {
    std::string text;
    if (!print(text)) {
        eng::logLine(eng::LogPriority::Error, "XmlDocument", "cannot print the document for " + path);
        return false;
    }
    return SafeFileWriter::write(path, text);
}

} // namespace ZGUI
