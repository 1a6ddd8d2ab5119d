#pragma once
// Number texts of the Standard tree, written in the C locale whatever the user's settings:
// doubles with at most 15 significant digits, singles with at most 7, no trailing zeros; the
// exponent form only for magnitudes the radio never uses (the applier reads it back).
#include <string>

namespace vesparin::import {

std::string StandardDoubleText(double value);
std::string StandardSingleText(float value);

}  // namespace vesparin::import
