/*
 * Keeps the current application in a function-local static, built on first use, so setCurrent
 * works even while other static objects are still being built.
 */
#include "Application.h"

namespace eng {

namespace {

std::unique_ptr<Application>& slot() {
    static std::unique_ptr<Application> application;
    return application;
}

} // namespace

void Application::setCurrent(std::unique_ptr<Application> application) {
    slot() = std::move(application);
}

Application* Application::current() {
    return slot().get();
}

void Application::destroyCurrent() {
    slot().reset();
}

} // namespace eng
