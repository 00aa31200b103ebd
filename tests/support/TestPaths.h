#pragma once

#include <string>

namespace goo_test {

// Root of the tests/ folder (fixtures live below it).
std::string testDataDir();

// A fresh, empty folder under the system temporary folder; removed by the caller.
std::string makeTempDir(const std::string& prefix);

// Removes a folder and everything below it.
void removeTree(const std::string& path);

} // namespace goo_test
