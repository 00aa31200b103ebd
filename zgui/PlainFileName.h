#pragma once

#include <string>

namespace ZGUI {

// True when a file name taken from a data file names a file inside its folder: not empty, no
// folder separators, not "." or "..".
bool isPlainFileName(const std::string& name);

} // namespace ZGUI
