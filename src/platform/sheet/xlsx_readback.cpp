/*
 * Checks a written .xlsx file by reading it back through minizip and libxml2. ReadBackXlsx walks
 * the zip directory entry by entry. ReadPart inflates each part and checks its size and checksum.
 * XML parts then go through XmlFault, and worksheet parts through SheetFrameFault and
 * CountSheetPart. The first failure sets Damage and ends the walk, so the counts returned with it
 * are partial. Worksheets are ordered by the number in their part name, which must run from 1 with
 * no gap.
 */
#include "platform/sheet/xlsx_readback.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <minizip/unzip.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/xml_library.h"

namespace tov {
namespace {

struct UnzipClose {
  void operator()(void* zip) const { unzClose(zip); }
};
struct CtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// A part of a gigabyte would be a sheet of millions of rows, more than any table has.
constexpr uint64_t kMaxPartBytes = uint64_t{1} << 30;

// Counts matches that do not overlap, resuming just past each one: "<v>" occurs twice in
// "<v>1</v><v>2</v>".
uint64_t Occurrences(std::string_view text, std::string_view what) {
  uint64_t n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The number of a worksheet's part ("xl/worksheets/sheet12.xml" is 12); 0 for another part.
int SheetNumber(std::string_view name) {
  constexpr std::string_view kHead = "xl/worksheets/sheet", kTail = ".xml";
  if (!name.starts_with(kHead) || !name.ends_with(kTail)) return 0;
  // Only digits may stand between head and tail. "sheet12.xml" gives 12, while "sheet.xml" fails
  // from_chars and "sheet1a.xml" leaves a character after the number, so both give 0.
  const std::string_view digits = name.substr(kHead.size(), name.size() - kHead.size() - kTail.size());
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return ec == std::errc{} && end == digits.data() + digits.size() ? n : 0;
}

// The current part of `zip`, inflated and checked against its size and
// checksum; false with `why` when it is not whole.
bool ReadPart(unzFile zip, uint64_t size, std::string& bytes, std::string& why) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    why = "it cannot be opened";
    return false;
  }
  bytes.resize(size);
  uint64_t got = 0;
  int n = 0;
  while (got < size) {
    // Reads in pieces that fit the unsigned length minizip takes; a part within kMaxPartBytes fits
    // in one piece.
    const auto chunk = static_cast<unsigned>(std::min<uint64_t>(size - got, 1u << 30));
    n = unzReadCurrentFile(zip, bytes.data() + got, chunk);
    // Zero means the data ended and a negative value means an error; either one stops the loop,
    // and a short read leaves got below size.
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  char more = 0;
  // Reading one more byte after size bytes shows data longer than the directory gives.
  const bool longer = n >= 0 && got == size && unzReadCurrentFile(zip, &more, 1) > 0;
  const int closed = unzCloseCurrentFile(zip);  // checks the checksum once all was read
  if (n < 0 || got != size || longer) {
    why = "its data does not inflate to its size";
    return false;
  }
  if (closed != UNZ_OK) {
    why = closed == UNZ_CRCERROR ? "it does not match its checksum" : "it cannot be read";
    return false;
  }
  return true;
}

}  // namespace

SheetCount CountSheetPart(std::string_view xml) {
  // A cell's value is either a "<v>" or an inline "<is>", so both are summed.
  return {Occurrences(xml, "<row "), Occurrences(xml, "<v>") + Occurrences(xml, "<is>")};
}

std::string SheetFrameFault(std::string_view xml) {
  constexpr std::string_view kOpen = "<sheetData>", kClose = "</sheetData>";
  const size_t open = xml.find(kOpen);
  if (open == std::string_view::npos) return XmlFault(xml);  // no rows: a small part
  const size_t close = xml.rfind(kClose);
  if (close == std::string_view::npos || close < open) return "its rows are never closed";
  // Only the frame is parsed: everything up to and including "<sheetData>", joined to everything
  // from the last "</sheetData>". So
  // "<worksheet><sheetData><row/></sheetData><pageSetup/></worksheet>" is checked as
  // "<worksheet><sheetData></sheetData><pageSetup/></worksheet>".
  std::string frame(xml.substr(0, open + kOpen.size()));
  frame += xml.substr(close);
  return XmlFault(frame);
}

std::string XmlFault(std::string_view xml) {
  InitXmlParser();
  const std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) return "no XML parser";
  // libxml2 takes an int length, so a longer text is parsed only in part and is then counted as
  // not whole below.
  xmlDoc* doc = xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(std::min<size_t>(xml.size(), INT32_MAX)),
                                  nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool whole = doc != nullptr && ctxt->wellFormed && xml.size() <= INT32_MAX;
  if (doc != nullptr) xmlFreeDoc(doc);
  if (whole) return {};
  const xmlError* error = xmlCtxtGetLastError(ctxt.get());
  if (error == nullptr || error->message == nullptr) return "not well formed";
  std::string message = error->message;
  while (!message.empty() && message.back() == '\n') message.pop_back();
  return message + " (line " + std::to_string(error->line) + ")";
}

std::optional<XlsxContents> ReadBackXlsx(const std::string& path) {
  XlsxContents contents;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A refused access returns none, the case of a file its owner may only write. Any other
    // failure to open counts as damage, and the descriptor serves only this test.
    if (errno == EACCES || errno == EPERM) return std::nullopt;
    contents.Damage = std::string("it cannot be opened: ") + std::strerror(errno);
    return contents;
  }
  ::close(fd);
  const std::unique_ptr<void, UnzipClose> zip(unzOpen64(path.c_str()));
  if (!zip) {
    contents.Damage = "it is no zip file";
    return contents;
  }
  std::vector<std::pair<int, SheetCount>> sheets;
  std::string part, why;
  int at = unzGoToFirstFile(zip.get());
  for (; at == UNZ_OK; at = unzGoToNextFile(zip.get())) {
    unz_file_info64 info{};
    char name[512];
    if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      contents.Damage = "a zip directory entry cannot be read";
      return contents;
    }
    const std::string_view partName = name;
    // Checked before ReadPart resizes its buffer to this size.
    if (info.uncompressed_size > kMaxPartBytes) {
      contents.Damage = "the part " + std::string(partName) + " is larger than any the program writes";
      return contents;
    }
    if (!ReadPart(zip.get(), info.uncompressed_size, part, why)) {
      contents.Damage = "the part " + std::string(partName) + ": " + why;
      return contents;
    }
    contents.Inflated += part.size();
    const int sheet = SheetNumber(partName);
    // Worksheets get only their frame parsed, while other .xml and .rels parts get a full parse.
    // The remaining parts are checked only for size and checksum by ReadPart.
    if (sheet > 0 || partName.ends_with(".xml") || partName.ends_with(".rels")) {
      if (std::string fault = sheet > 0 ? SheetFrameFault(part) : XmlFault(part); !fault.empty()) {
        contents.Damage = "the part " + std::string(partName) + ": " + fault;
        return contents;
      }
    }
    if (sheet > 0) {
      sheets.emplace_back(sheet, CountSheetPart(part));
      contents.SheetBytes += part.size();
    } else if (partName == "xl/sharedStrings.xml") {
      contents.SharedStrings = Occurrences(part, "<si>");
    }
  }
  // Any status other than the end of the list means the walk stopped on an error.
  if (at != UNZ_END_OF_LIST_OF_FILE) {
    contents.Damage = "the zip directory cannot be read to its end";
    return contents;
  }
  std::sort(sheets.begin(), sheets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < sheets.size(); ++i) {
    // Numbers must run 1, 2, 3 and on. Parts 1, 2 and 4 fail at i = 2 with worksheet 3 missing,
    // and a repeated 1 fails at i = 1 with worksheet 2 missing.
    if (sheets[i].first != static_cast<int>(i + 1)) {
      contents.Damage = "worksheet " + std::to_string(i + 1) + " is missing";
      return contents;
    }
    contents.Sheets.push_back(sheets[i].second);
  }
  return contents;
}

}  // namespace tov
