#include "GameWindow.h"

#include "ParticleEngine.h"

namespace {
const int kWorldParticles = 300;
}

GameWindow::GameWindow() {
    setName("gamewindow");
    setMouseMoveToTop(false);
    setUseVirtCoordPos(true, true);
    setUseVirtCoordDim(true, true);
    setVirtPos(0, 0);
    setVirtSize(1, 1);
    particleEngine = std::make_unique<ParticleEngine>(this, kWorldParticles);
}

GameWindow::~GameWindow() = default;

void GameWindow::loadLevel(const std::string&, int mode) {
    levelMode = mode;
}

void GameWindow::transitionFinished(bool) {}

void GameWindow::updateSelf() {
    Window::updateSelf();
}

void GameWindow::draw() {
    Window::draw();
}

void GameWindow::messageMouseMove(int x, int y, int b, bool moved) {
    Window::messageMouseMove(x, y, b, moved);
}

void GameWindow::messageMouseDrag(int x, int y, int b, bool moved) {
    Window::messageMouseDrag(x, y, b, moved);
}

void GameWindow::messageCallback(ZGUI::DEvent& event) {
    Window::messageCallback(event);
}

void GameWindow::buttonReleased(ZGUI::Button*) {}

void GameWindow::hiddenWordTyped(int) {}

EntityEngine* GameWindow::getEntityEngine() const { return nullptr; }
TileEngine* GameWindow::getTileEngine() const { return nullptr; }
SpriteCamera* GameWindow::getSpriteCamera() const { return nullptr; }
Level* GameWindow::getLevel() const { return nullptr; }
EntityDefs* GameWindow::getEntityDefs() const { return nullptr; }
ControllerTypes* GameWindow::getControllerTypes() const { return nullptr; }
ParticleEngine* GameWindow::getParticleEngine() const { return particleEngine.get(); }
VirtualJoystick* GameWindow::getVirtualJoystick() const { return nullptr; }
TotalEntitiesEaten* GameWindow::getTotalEntitiesEaten() const { return nullptr; }
EatenEntities* GameWindow::getEatenEntities() const { return nullptr; }
TipWindow* GameWindow::getTipWindow() const { return nullptr; }
LevelStatus* GameWindow::getLevelStatus() const { return nullptr; }
TimerDisplay* GameWindow::getTimerDisplay() const { return nullptr; }
EatenDisplay* GameWindow::getEatenDisplay() const { return nullptr; }
ZGUI::GraphicButton* GameWindow::getPauseButton() const { return nullptr; }

double GameWindow::getGrowthRate() const { return 0.1; }
std::string GameWindow::getLevelFilename() const { return std::string(); }

void GameWindow::setPaused(bool pause) { paused = pause; }
void GameWindow::setPauseTransition() {}
void GameWindow::notifyComingFromPauseWindow() {}
void GameWindow::gooAteEntity(Entity*) { smallerCheckTime = 0; }
void GameWindow::shoot(int, ZGUI::Vector2d, double) {}
void GameWindow::timeLeftTickSound(double, double) {}
bool GameWindow::checkVictoryAchieved() { return false; }
