#pragma once

#include <string>
#include <vector>

namespace goo_test {

// Runs a program (args[0], a path; no shell) with the test's environment and waits for it to end.
// Its exit status; -1 when it could not be started, ended by a signal, or ran longer than
// timeoutSeconds (it is then killed). With errorPath set, the child's standard error goes to that file.
int runChild(const std::vector<std::string>& args, int timeoutSeconds, const std::string& errorPath = "");

} // namespace goo_test
