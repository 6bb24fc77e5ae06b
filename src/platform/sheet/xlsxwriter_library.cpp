#include "platform/sheet/xlsxwriter_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/sheet/save.h"

namespace tov {
namespace {

// The run-time name of the library the headers describe (Debian's libxlsxwriter4).
constexpr const char* kLibraryName = "libxlsxwriter.so.4";

struct Loaded {
  XlsxLibrary Functions{};
  std::string Error;  // empty once every function was found
};

template <typename F>
void Bind(void* handle, const char* name, F& slot, std::string& missing) {
  slot = reinterpret_cast<F>(dlsym(handle, name));
  if (slot == nullptr && missing.empty()) missing = name;
}

Loaded Load() {
  Loaded l;
  // Kept loaded for the life of the process.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    l.Error = why != nullptr ? why : kLibraryName;
    return l;
  }
  XlsxLibrary& f = l.Functions;
  std::string missing;
  Bind(handle, "workbook_new_opt", f.workbook_new_opt, missing);
  Bind(handle, "workbook_add_worksheet", f.workbook_add_worksheet, missing);
  Bind(handle, "workbook_add_format", f.workbook_add_format, missing);
  Bind(handle, "workbook_validate_sheet_name", f.workbook_validate_sheet_name, missing);
  Bind(handle, "workbook_close", f.workbook_close, missing);
  Bind(handle, "lxw_workbook_free", f.lxw_workbook_free, missing);
  Bind(handle, "lxw_strerror", f.lxw_strerror, missing);
  Bind(handle, "worksheet_write_string", f.worksheet_write_string, missing);
  Bind(handle, "worksheet_write_number", f.worksheet_write_number, missing);
  Bind(handle, "worksheet_merge_range", f.worksheet_merge_range, missing);
  Bind(handle, "worksheet_set_row", f.worksheet_set_row, missing);
  Bind(handle, "worksheet_set_column_pixels", f.worksheet_set_column_pixels, missing);
  Bind(handle, "worksheet_right_to_left", f.worksheet_right_to_left, missing);
  Bind(handle, "worksheet_set_paper", f.worksheet_set_paper, missing);
  Bind(handle, "worksheet_set_landscape", f.worksheet_set_landscape, missing);
  Bind(handle, "worksheet_set_portrait", f.worksheet_set_portrait, missing);
  Bind(handle, "worksheet_fit_to_pages", f.worksheet_fit_to_pages, missing);
  Bind(handle, "worksheet_center_horizontally", f.worksheet_center_horizontally, missing);
  Bind(handle, "worksheet_repeat_rows", f.worksheet_repeat_rows, missing);
  Bind(handle, "format_set_num_format", f.format_set_num_format, missing);
  Bind(handle, "format_set_num_format_index", f.format_set_num_format_index, missing);
  Bind(handle, "format_set_pattern", f.format_set_pattern, missing);
  Bind(handle, "format_set_bg_color", f.format_set_bg_color, missing);
  Bind(handle, "format_set_font_color", f.format_set_font_color, missing);
  Bind(handle, "format_set_align", f.format_set_align, missing);
  Bind(handle, "format_set_rotation", f.format_set_rotation, missing);
  Bind(handle, "format_set_text_wrap", f.format_set_text_wrap, missing);
  Bind(handle, "format_set_bold", f.format_set_bold, missing);
  Bind(handle, "format_set_font_name", f.format_set_font_name, missing);
  Bind(handle, "format_set_font_size", f.format_set_font_size, missing);
  Bind(handle, "format_set_left", f.format_set_left, missing);
  Bind(handle, "format_set_left_color", f.format_set_left_color, missing);
  Bind(handle, "format_set_right", f.format_set_right, missing);
  Bind(handle, "format_set_right_color", f.format_set_right_color, missing);
  Bind(handle, "format_set_top", f.format_set_top, missing);
  Bind(handle, "format_set_top_color", f.format_set_top_color, missing);
  Bind(handle, "format_set_bottom", f.format_set_bottom, missing);
  Bind(handle, "format_set_bottom_color", f.format_set_bottom_color, missing);
  if (!missing.empty()) l.Error = std::string(kLibraryName) + " lacks " + missing;
  return l;
}

}  // namespace

const XlsxLibrary& Xlsx() {
  static const Loaded loaded = Load();
  if (!loaded.Error.empty()) throw SheetWriteError("The spreadsheet library could not be loaded: " + loaded.Error);
  return loaded.Functions;
}

}  // namespace tov
