// The one home of stb's font code and of its rectangle packer. The font
// packer must be built with the full packer (its small fallback makes a
// context the full one misreads), and Dear ImGui, which calls both through
// the system library's names, finds them here too (see engine/CMakeLists.txt).
// They come in as system headers, so our warnings do not reach into them.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
