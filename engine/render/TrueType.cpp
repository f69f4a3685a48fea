// The one home of stb_truetype's code; Font.cpp uses its declarations only.
// It comes in as a system header, so our warnings do not reach into it.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
