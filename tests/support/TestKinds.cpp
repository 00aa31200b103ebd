/*
 * Parses the text and lets a new EntityDef read the root element; the caller owns the result.
 */
#include "TestKinds.h"

#include "EntityDef.h"
#include "XmlDocument.h"

namespace goo_test {

std::unique_ptr<EntityDef> makeKind(const std::string& xml) {
    ZGUI::XmlDocument document;
    document.loadString(xml);
    auto kind = std::make_unique<EntityDef>();
    kind->readXML(document.getRoot());
    return kind;
}

} // namespace goo_test
