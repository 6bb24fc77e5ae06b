/*
 * Loads the xlsxwriter shared library on first use and binds each function the program calls into
 * an XlsxLibrary table by its exported name. The table lives in a function-local static, so
 * loading and binding run once, and every caller shares the same table afterwards. When loading
 * reports an error, each call to Xlsx throws a SheetLibraryError. Its Hebrew message asks the user
 * to install the package or to save as .xls instead, with the loader's error added in parentheses.
 */
#include "platform/sheet/xlsxwriter_library.h"

#include "platform/loaded_library.h"
#include "platform/sheet/save.h"
#include "platform/text.h"

namespace tov {

const XlsxLibrary& Xlsx() {
  // The run-time name of the library the headers describe (Debian's libxlsxwriter4).
  static const auto loaded = LoadTable<XlsxLibrary>("libxlsxwriter.so.4", [](LoadedLibrary& lib, XlsxLibrary& f) {
    // Each symbol name must match its field so that a call through the table reaches the function
    // it is named for. A function added to XlsxLibrary needs its own line here.
    lib.Bind("workbook_new_opt", f.workbook_new_opt);
    lib.Bind("workbook_add_worksheet", f.workbook_add_worksheet);
    lib.Bind("workbook_add_format", f.workbook_add_format);
    lib.Bind("workbook_validate_sheet_name", f.workbook_validate_sheet_name);
    lib.Bind("workbook_close", f.workbook_close);
    lib.Bind("lxw_workbook_free", f.lxw_workbook_free);
    lib.Bind("lxw_strerror", f.lxw_strerror);
    // Worksheet calls: cell writes, merges, row and column sizes, and page setup for printing.
    lib.Bind("worksheet_write_string", f.worksheet_write_string);
    lib.Bind("worksheet_write_number", f.worksheet_write_number);
    lib.Bind("worksheet_merge_range", f.worksheet_merge_range);
    lib.Bind("worksheet_set_row", f.worksheet_set_row);
    lib.Bind("worksheet_set_column_pixels", f.worksheet_set_column_pixels);
    lib.Bind("worksheet_right_to_left", f.worksheet_right_to_left);
    lib.Bind("worksheet_set_paper", f.worksheet_set_paper);
    lib.Bind("worksheet_set_landscape", f.worksheet_set_landscape);
    lib.Bind("worksheet_set_portrait", f.worksheet_set_portrait);
    lib.Bind("worksheet_fit_to_pages", f.worksheet_fit_to_pages);
    lib.Bind("worksheet_center_horizontally", f.worksheet_center_horizontally);
    lib.Bind("worksheet_repeat_rows", f.worksheet_repeat_rows);
    lib.Bind("worksheet_repeat_columns", f.worksheet_repeat_columns);
    lib.Bind("worksheet_set_print_scale", f.worksheet_set_print_scale);
    lib.Bind("worksheet_print_across", f.worksheet_print_across);
    lib.Bind("worksheet_print_area", f.worksheet_print_area);
    lib.Bind("worksheet_set_header", f.worksheet_set_header);
    lib.Bind("worksheet_set_footer", f.worksheet_set_footer);
    lib.Bind("worksheet_set_margins", f.worksheet_set_margins);
    lib.Bind("worksheet_set_h_pagebreaks", f.worksheet_set_h_pagebreaks);
    // Format calls: number formats, fill, colors, alignment, font and the four borders.
    lib.Bind("format_set_num_format", f.format_set_num_format);
    lib.Bind("format_set_num_format_index", f.format_set_num_format_index);
    lib.Bind("format_set_pattern", f.format_set_pattern);
    lib.Bind("format_set_bg_color", f.format_set_bg_color);
    lib.Bind("format_set_font_color", f.format_set_font_color);
    lib.Bind("format_set_align", f.format_set_align);
    lib.Bind("format_set_rotation", f.format_set_rotation);
    lib.Bind("format_set_text_wrap", f.format_set_text_wrap);
    lib.Bind("format_set_bold", f.format_set_bold);
    lib.Bind("format_set_font_name", f.format_set_font_name);
    lib.Bind("format_set_font_size", f.format_set_font_size);
    lib.Bind("format_set_left", f.format_set_left);
    lib.Bind("format_set_left_color", f.format_set_left_color);
    lib.Bind("format_set_right", f.format_set_right);
    lib.Bind("format_set_right_color", f.format_set_right_color);
    lib.Bind("format_set_top", f.format_set_top);
    lib.Bind("format_set_top_color", f.format_set_top_color);
    lib.Bind("format_set_bottom", f.format_set_bottom);
    lib.Bind("format_set_bottom_color", f.format_set_bottom_color);
  });
  // The error is kept in the static, so a failed load is not retried, and each later call throws
  // again.
  if (!loaded.Error.empty())
    throw SheetLibraryError("ספריית הגיליונות של המערכת לא נטענה. התקן את " + Isolated("libxlsxwriter4") +
                            " ונסה שוב, או שמור בסוג " + Isolated(".xls") + ". (" + Isolated(loaded.Error) + ")");
  // The reference stays valid for the rest of the program.
  return loaded.Functions;
}

}  // namespace tov
