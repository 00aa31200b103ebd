#pragma once

namespace goo_test {

// Ends the singletons read from the content folder that the window manager does not end: the string
// table and the unit names read from it, the folder names and the sound effects. Reading entity kinds
// starts them even without a toolkit, on no content folder.
void deleteContentSingletons();

} // namespace goo_test
