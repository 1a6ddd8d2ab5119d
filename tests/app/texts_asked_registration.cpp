// Every text number the windows and rules under test ask for must be in english.ini.
#include "texts_asked.h"

namespace {
const bool registered = vesparin::test::RegisterTextsAskedCheck();
}  // namespace
