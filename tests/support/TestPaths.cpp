/*
 * Path helpers that report failure by an empty string or not at all.
 */
#include "TestPaths.h"

#include <cstdlib>
#include <filesystem>

namespace goo_test {

std::string testDataDir() { return GOO_TEST_DATA_DIR; }

std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

void removeTree(const std::string& path) {
    // With an error code given, a failed removal does not throw, which lets destructors call this.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace goo_test
