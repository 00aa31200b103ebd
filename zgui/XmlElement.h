#pragma once

#include <functional>
#include <string>

class TiXmlElement;

namespace ZGUI {

// One XML element. Attribute queries return 0 on success and 1 on failure and leave the output
// untouched on failure, so a reader presets each field with its default and queries it.
//
// A wrapper made by name owns its element (and deletes it) until the element is linked into a
// tree; every other wrapper is a view into a tree owned by a document or an owning wrapper, and
// must not outlive it. Copying an owning wrapper copies the element; copying a view copies the
// view, iteration cursor included.
class XmlElement {
public:
    // An invalid element.
    XmlElement() = default;
    // A new element with that tag name, owned.
    explicit XmlElement(const std::string& name);
    // A view of an existing element (none gives an invalid element); not owned.
    explicit XmlElement(TiXmlElement* element);
    XmlElement(const XmlElement& other);
    XmlElement(XmlElement&& other) noexcept;
    XmlElement& operator=(const XmlElement& other);
    XmlElement& operator=(XmlElement&& other) noexcept;
    ~XmlElement();

    bool isValid() const { return element_ != nullptr; }
    // The tag name; empty when invalid.
    std::string getName() const;

    // Child iteration: each call gives the next child element after the last one returned; at the
    // end an invalid element, and the next call starts again from the first child.
    void resetIterateChildren() { cursor_ = nullptr; }
    XmlElement iterateChildren();
    // The same, only children with that tag name.
    XmlElement iterateChildren(const std::string& name);
    // Calls visit on each further child with that tag name, by the same iteration, so it runs
    // from where the iteration is and leaves it ended (the next call starts from the first child).
    void forEachChild(const std::string& name, const std::function<void(XmlElement&)>& visit);
    // The first child with that tag name, leaving the iteration where it is; invalid when none.
    XmlElement firstChild(const std::string& name) const;

    // 0 and the value when the attribute exists and starts with a number ("12abc" reads 12);
    // else 1, output unchanged.
    int queryIntAttribute(const std::string& name, int& value) const;
    int queryDoubleAttribute(const std::string& name, double& value) const;
    int queryFloatAttribute(const std::string& name, float& value) const;
    // 1 when missing; otherwise 0, and the output becomes true for exactly "true" and false for
    // exactly "false"; any other text leaves it unchanged.
    int queryBoolAttribute(const std::string& name, bool& value) const;
    // 1 when missing; else 0 and the text.
    int queryStringAttribute(const std::string& name, std::string& value) const;

    // Setters set or replace the attribute; nothing on an invalid element.
    void setAttribute(const std::string& name, int value);
    void setAttribute(const std::string& name, const std::string& value);
    // Written with printf "%f" (six decimals).
    void setDoubleAttribute(const std::string& name, double value);
    void setFloatAttribute(const std::string& name, float value);
    // "true" or "false".
    void setBoolAttribute(const std::string& name, bool value);
    void removeAttribute(const std::string& name);

    // The element's text; empty when it has none.
    std::string getContent() const;
    // Appends a text child holding the text.
    void setContent(const std::string& text);

    // Links child as the last child: an owned child moves into this tree and its wrapper becomes
    // invalid. A child that is a view (part of a tree), or that holds this element, is copied
    // instead and its wrapper left as it is.
    void insertEndChild(XmlElement& child);
    // Removes every child and every attribute.
    void clear();

    // The library element (none when invalid); still owned as before.
    TiXmlElement* getElement() const { return element_; }
    // Hands the owned element to the caller, who links it into a tree; none when not owned.
    TiXmlElement* releaseOwned();

private:
    XmlElement nextChild(const char* name);

    TiXmlElement* element_ = nullptr;
    TiXmlElement* cursor_ = nullptr; // the child last returned by iterateChildren
    bool owned_ = false;
};

} // namespace ZGUI
