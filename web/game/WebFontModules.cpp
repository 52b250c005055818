// The page's font engine holds only what its two TrueType fonts need. FreeType's own start-up
// registers every font format it was built with (Type 1, CFF, PFR, bitmap formats, SVG, SDF,
// PostScript glyph names ...): a tenth of the page's code and data that no glyph of the game
// ever uses. These are FreeType's public start-up and shut-down calls, defined here for the page
// so that its linker never takes the library's, and with them none of those formats.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstdlib>
#include <initializer_list>

// The modules' classes, as FreeType names them. The driver and renderer classes begin with the
// module class, which is all that registering one reads.
extern "C" {
extern const FT_Module_Class sfnt_module_class;
extern const FT_Module_Class tt_driver_class;
extern const FT_Module_Class autofit_module_class;
extern const FT_Module_Class ft_smooth_renderer_class;
extern const FT_Module_Class ft_raster1_renderer_class;
}

namespace {

void* Allocate(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void Free(FT_Memory, void* block) { std::free(block); }
void* Reallocate(FT_Memory, long, long newSize, void* block) {
  return std::realloc(block, static_cast<std::size_t>(newSize));
}

FT_MemoryRec_ memory{nullptr, Allocate, Free, Reallocate};

}  // namespace

extern "C" {

// The TrueType driver (with its tables, hinting and the auto-hinter) and the two renderers.
void FT_Add_Default_Modules(FT_Library library) {
  for (const FT_Module_Class* module : {&sfnt_module_class, &tt_driver_class, &autofit_module_class,
                                        &ft_smooth_renderer_class, &ft_raster1_renderer_class}) {
    FT_Add_Module(library, module);
  }
}

// No properties come from the environment in a page.
void FT_Set_Default_Properties(FT_Library) {}

FT_Error FT_Init_FreeType(FT_Library* library) {
  const FT_Error error = FT_New_Library(&memory, library);
  if (error != 0) return error;
  FT_Add_Default_Modules(*library);
  return 0;
}

FT_Error FT_Done_FreeType(FT_Library library) { return FT_Done_Library(library); }

}  // extern "C"
