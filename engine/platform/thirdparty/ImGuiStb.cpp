// Debian's Dear ImGui calls the system stb library, whose font packer was
// built without the full rectangle packer: it makes its small fallback
// context, ImGui then packs into it with the full packer, and the first font
// atlas divides by zero. Built here together, and linked ahead of the system
// library, the two agree.
#include <stb_rect_pack.h>

extern "C" {
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
}
