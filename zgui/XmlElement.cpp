/*
 * Wraps TinyXML elements in a handle that either owns its element or merely looks at one inside a
 * tree. Construction, copying, moving and releaseOwned keep the pointer, the iteration cursor and
 * the ownership flag in step, so that one side deletes each element. Reading goes from the
 * library's attribute text through the parse helpers, and writing goes through the two
 * setAttribute overloads. Work on an invalid wrapper does nothing or gives an empty or failing
 * result.
 */
#include "XmlElement.h"

#include "ZGUIFormat.h"

#include <tinyxml.h>

#include <utility>

namespace ZGUI {

namespace {

// Clone copies the element with its attributes and whole subtree. The copy has no parent, so
// whoever receives it must delete it or link it.
TiXmlElement* cloneElement(const TiXmlElement* element) {
    TiXmlNode* copy = element->Clone();
    return copy ? copy->ToElement() : nullptr;
}

// Climbs the parent links from node to the top of its tree. insertEndChild needs this because
// linking an element below itself would close a loop in the tree.
bool isSelfOrAncestor(const TiXmlNode* candidate, const TiXmlNode* node) {
    for (; node; node = node->Parent()) {
        if (node == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

XmlElement::XmlElement(const std::string& name) : element_(new TiXmlElement(name.c_str())), owned_(true) {}

XmlElement::XmlElement(TiXmlElement* element) : element_(element) {}

// A cloned element starts with no cursor, because the other wrapper's cursor points at a child of
// the original, not of the clone.
XmlElement::XmlElement(const XmlElement& other)
    : element_(other.owned_ ? cloneElement(other.element_) : other.element_),
      cursor_(other.owned_ ? nullptr : other.cursor_), owned_(other.owned_) {}

XmlElement::XmlElement(XmlElement&& other) noexcept
    : element_(std::exchange(other.element_, nullptr)), cursor_(std::exchange(other.cursor_, nullptr)),
      owned_(std::exchange(other.owned_, false)) {}

// The temporary makes the clone or the view, and the move assignment then deletes the old element
// and takes over the temporary's ownership.
XmlElement& XmlElement::operator=(const XmlElement& other) {
    if (this != &other) {
        *this = XmlElement(other);
    }
    return *this;
}

XmlElement& XmlElement::operator=(XmlElement&& other) noexcept {
    if (this != &other) {
        if (owned_) {
            delete element_;
        }
        element_ = std::exchange(other.element_, nullptr);
        cursor_ = std::exchange(other.cursor_, nullptr);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

XmlElement::~XmlElement() {
    if (owned_) {
        delete element_;
    }
}

std::string XmlElement::getName() const {
    return element_ ? element_->ValueStr() : std::string();
}

// The cursor is shared by named and unnamed iteration, so mixing them continues from the same
// child. Reaching the end stores null, which is also the start state: with children a and b,
// successive calls give a, b, invalid, a. The child under the cursor must stay in the tree until
// the next call.
XmlElement XmlElement::nextChild(const char* name) {
    if (!element_) {
        return XmlElement();
    }
    TiXmlElement* next;
    if (cursor_) {
        next = name ? cursor_->NextSiblingElement(name) : cursor_->NextSiblingElement();
    } else {
        next = name ? element_->FirstChildElement(name) : element_->FirstChildElement();
    }
    cursor_ = next;
    return XmlElement(next);
}

XmlElement XmlElement::iterateChildren() {
    return nextChild(nullptr);
}

XmlElement XmlElement::iterateChildren(const std::string& name) {
    return nextChild(name.c_str());
}

// The position lives in this wrapper, so a visit that iterates this same wrapper moves the loop
// too. Use firstChild inside visit for lookups that must not disturb it.
void XmlElement::forEachChild(const std::string& name, const std::function<void(XmlElement&)>& visit) {
    for (XmlElement child = iterateChildren(name); child.isValid(); child = iterateChildren(name)) {
        visit(child);
    }
}

XmlElement XmlElement::firstChild(const std::string& name) const {
    return XmlElement(element_ ? element_->FirstChildElement(name.c_str()) : nullptr);
}

// The parser's true becomes 0 here, and a missing attribute takes the same path as text that is no
// number.
int XmlElement::queryIntAttribute(const std::string& name, int& value) const {
    const char* text = element_ ? element_->Attribute(name.c_str()) : nullptr;
    return text && parseLeadingInt(text, value) ? 0 : 1;
}

int XmlElement::queryDoubleAttribute(const std::string& name, double& value) const {
    const char* text = element_ ? element_->Attribute(name.c_str()) : nullptr;
    return text && parseLeadingDouble(text, value) ? 0 : 1;
}

int XmlElement::queryFloatAttribute(const std::string& name, float& value) const {
    // Read into a local first, so the caller's preset survives a failure.
    double read = 0;
    if (queryDoubleAttribute(name, read) != 0) {
        return 1;
    }
    value = float(read);
    return 0;
}

int XmlElement::queryBoolAttribute(const std::string& name, bool& value) const {
    const char* text = element_ ? element_->Attribute(name.c_str()) : nullptr;
    if (!text) {
        return 1;
    }
    const std::string word = text;
    if (word == "true") {
        value = true;
    } else if (word == "false") {
        value = false;
    }
    return 0;
}

int XmlElement::queryStringAttribute(const std::string& name, std::string& value) const {
    const char* text = element_ ? element_->Attribute(name.c_str()) : nullptr;
    if (!text) {
        return 1;
    }
    value = text;
    return 0;
}

void XmlElement::setAttribute(const std::string& name, int value) {
    if (element_) {
        element_->SetAttribute(name.c_str(), value);
    }
}

void XmlElement::setAttribute(const std::string& name, const std::string& value) {
    if (element_) {
        element_->SetAttribute(name.c_str(), value.c_str());
    }
}

// Six decimals limit what survives a save: 0.0000004 is stored as "0.000000" and reads back as 0.
void XmlElement::setDoubleAttribute(const std::string& name, double value) {
    setAttribute(name, doubleToString(value));
}

void XmlElement::setFloatAttribute(const std::string& name, float value) {
    setDoubleAttribute(name, value);
}

void XmlElement::setBoolAttribute(const std::string& name, bool value) {
    setAttribute(name, std::string(value ? "true" : "false"));
}

void XmlElement::removeAttribute(const std::string& name) {
    if (element_) {
        element_->RemoveAttribute(name.c_str());
    }
}

std::string XmlElement::getContent() const {
    // GetText looks at the first child alone, so an element whose first child is another element
    // gives empty text even if text follows.
    const char* text = element_ ? element_->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

void XmlElement::setContent(const std::string& text) {
    if (element_) {
        // The tree takes ownership of the new text node. Existing children stay in front of it, so
        // clear the element first to replace its content.
        element_->LinkEndChild(new TiXmlText(text.c_str()));
    }
}

void XmlElement::insertEndChild(XmlElement& child) {
    if (!element_ || !child.element_) {
        return;
    }
    // An owned child can be linked directly, since no other tree holds it. If it contains this
    // element, linking would make a cycle, so it is cloned like a view.
    if (child.owned_ && !isSelfOrAncestor(child.element_, element_)) {
        // releaseOwned empties the wrapper, so its destructor cannot delete a node that the tree
        // now owns.
        element_->LinkEndChild(child.releaseOwned());
    } else {
        element_->InsertEndChild(*child.element_);
    }
}

void XmlElement::clear() {
    if (!element_) {
        return;
    }
    element_->Clear();
    // The children are gone, so a cursor kept here would dangle.
    cursor_ = nullptr;
    while (const TiXmlAttribute* attribute = element_->FirstAttribute()) {
        // The name is copied because removing the attribute destroys the object that holds it.
        const std::string name = attribute->Name();
        element_->RemoveAttribute(name.c_str());
    }
}

// After this the wrapper is invalid and its destructor does nothing, so a caller that drops the
// result leaks the element.
TiXmlElement* XmlElement::releaseOwned() {
    if (!owned_) {
        return nullptr;
    }
    owned_ = false;
    cursor_ = nullptr;
    return std::exchange(element_, nullptr);
}

} // namespace ZGUI
