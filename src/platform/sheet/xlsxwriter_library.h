#pragma once
// libxlsxwriter, loaded when the first .xlsx is written rather than with the
// program: with the cryptography library it pulls in, it would add about
// 1.3 ms and 1.6 MiB to every start. The members are the library's functions,
// named as the library names them.
#include <xlsxwriter.h>

namespace tov {

struct XlsxLibrary {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_validate_sheet_name) workbook_validate_sheet_name;
  decltype(&::workbook_close) workbook_close;
  decltype(&::lxw_workbook_free) lxw_workbook_free;
  decltype(&::lxw_strerror) lxw_strerror;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_merge_range) worksheet_merge_range;
  decltype(&::worksheet_set_row) worksheet_set_row;
  decltype(&::worksheet_set_column_pixels) worksheet_set_column_pixels;
  decltype(&::worksheet_right_to_left) worksheet_right_to_left;
  decltype(&::worksheet_set_paper) worksheet_set_paper;
  decltype(&::worksheet_set_landscape) worksheet_set_landscape;
  decltype(&::worksheet_set_portrait) worksheet_set_portrait;
  decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
  decltype(&::worksheet_center_horizontally) worksheet_center_horizontally;
  decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
  decltype(&::worksheet_repeat_columns) worksheet_repeat_columns;
  decltype(&::worksheet_set_print_scale) worksheet_set_print_scale;
  decltype(&::worksheet_print_across) worksheet_print_across;
  decltype(&::worksheet_print_area) worksheet_print_area;
  decltype(&::worksheet_set_header) worksheet_set_header;
  decltype(&::worksheet_set_footer) worksheet_set_footer;
  decltype(&::worksheet_set_margins) worksheet_set_margins;
  decltype(&::worksheet_set_h_pagebreaks) worksheet_set_h_pagebreaks;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::format_set_num_format_index) format_set_num_format_index;
  decltype(&::format_set_pattern) format_set_pattern;
  decltype(&::format_set_bg_color) format_set_bg_color;
  decltype(&::format_set_font_color) format_set_font_color;
  decltype(&::format_set_align) format_set_align;
  decltype(&::format_set_rotation) format_set_rotation;
  decltype(&::format_set_text_wrap) format_set_text_wrap;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::format_set_font_name) format_set_font_name;
  decltype(&::format_set_font_size) format_set_font_size;
  decltype(&::format_set_left) format_set_left;
  decltype(&::format_set_left_color) format_set_left_color;
  decltype(&::format_set_right) format_set_right;
  decltype(&::format_set_right_color) format_set_right_color;
  decltype(&::format_set_top) format_set_top;
  decltype(&::format_set_top_color) format_set_top_color;
  decltype(&::format_set_bottom) format_set_bottom;
  decltype(&::format_set_bottom_color) format_set_bottom_color;
};

// The library, loaded once, safe from any thread. Throws SheetLibraryError,
// with what the system said, when it cannot be loaded.
const XlsxLibrary& Xlsx();

}  // namespace tov
