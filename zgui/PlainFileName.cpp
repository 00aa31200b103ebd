/*
 * Checks the text alone; NUL is refused because C paths end there.
 */
#include "PlainFileName.h"

namespace ZGUI {

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace ZGUI
