#pragma once

#include <memory>
#include <string>

class EntityDef;

namespace goo_test {

// An entity kind read from the text of one entitydef element, e.g.
// R"(<entitydef name="fish" aspectratio="2" />)". Picture, animation and sound names are looked up
// in the registries as the game does. The reactions are left unresolved.
std::unique_ptr<EntityDef> makeKind(const std::string& xml);

} // namespace goo_test
