#pragma once

// A 2-component float vector (texture coordinates of the 3D buffer interface).
struct KVector2 {
    float x = 0;
    float y = 0;
};
