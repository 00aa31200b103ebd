/*
 * Ties a temporary folder's life to an object; if making it failed, nothing is removed.
 */
#include "TempDir.h"

#include "TestPaths.h"

namespace goo_test {

TempDir::TempDir(const std::string& prefix) : path_(makeTempDir(prefix)) {}

TempDir::~TempDir() {
    if (!path_.empty()) {
        removeTree(path_);
    }
}

} // namespace goo_test
