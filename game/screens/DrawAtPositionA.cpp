/*
 * Hands its turn in the drawing order to the level map.
 */
#include "DrawAtPositionA.h"

#include "LevelSelect.h"

void DrawAtPositionA::draw() {
    levelSelect->drawPositionA();
}
