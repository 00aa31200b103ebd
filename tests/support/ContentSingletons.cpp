/*
 * Ends four singletons one after another, so that a later test does not inherit what they had
 * loaded.
 */
#include "ContentSingletons.h"

#include "Pathnames.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "UnitConverter.h"

namespace goo_test {

void deleteContentSingletons() {
    UnitConverter::deleteInstance();
    ZGUI::StringTable::deleteInstance();
    ZGUI::Pathnames::deleteInstance();
    SoundEffectSystem::deleteInstance();
}

} // namespace goo_test
