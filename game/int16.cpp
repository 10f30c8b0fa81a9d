// int16.cpp: checked 16-bit arithmetic.
#include "int16.h"

namespace game {

// Out of line, so that the checks inlined on the tick's path stay small.
void throwOverflow() { throw Int16Overflow(); }

}  // namespace game
