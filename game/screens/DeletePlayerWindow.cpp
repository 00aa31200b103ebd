#include "DeletePlayerWindow.h"

#include "ScreenKit.h"

DeletePlayerWindow::DeletePlayerWindow() {
    setUpScreen(this, "deleteplayerwindow", 300, 150);
}
