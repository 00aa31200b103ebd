#include "GameWindow.h"

GameWindow::GameWindow() {
    setName("gamewindow");
}
