#pragma once

// Colour conversion of the toolkit; every component is 0..1.

namespace ZGUI {

// RGB to HSV. A colour darker than 0.001 has saturation 0; one whose components lie within
// 0.001 of each other is grey (hue 0, saturation 0).
void RGBToHSV(double r, double g, double b, double& h, double& s, double& v);
// HSV to RGB. Saturation below 0.001 gives grey of value v; hue 1 is hue 0.
void HSVToRGB(double h, double s, double v, double& r, double& g, double& b);

} // namespace ZGUI
