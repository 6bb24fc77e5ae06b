#include "platform/sheet/xlsx_readback.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "platform/bytes.h"
#include "platform/file_io.h"

namespace tov {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr size_t kLocalSize = 30, kCentralSize = 46, kEndSize = 22;

constexpr std::string_view kSpace = " \t\r\n";

// The name a tag opens or closes: up to the first space, '/' or line end.
std::string_view TagName(std::string_view tag) { return tag.substr(0, tag.find_first_of(" \t\r\n/")); }

// Whether what follows a tag's name is attributes, name="value" each and no
// name twice, and an optional '/' at the end.
bool AttributesWellFormed(std::string_view rest) {
  std::vector<std::string_view> names;
  size_t at = 0;
  for (;;) {
    at = rest.find_first_not_of(kSpace, at);
    if (at == std::string_view::npos || (rest[at] == '/' && at + 1 == rest.size())) return true;
    const size_t eq = rest.find('=', at);
    if (eq == std::string_view::npos || eq == at) return false;
    const std::string_view name = rest.substr(at, eq - at);
    if (name.find_first_of(" \t\r\n\"'/<>") != std::string_view::npos) return false;
    if (std::find(names.begin(), names.end(), name) != names.end()) return false;
    names.push_back(name);
    if (eq + 1 >= rest.size() || (rest[eq + 1] != '"' && rest[eq + 1] != '\'')) return false;
    const size_t close = rest.find(rest[eq + 1], eq + 2);
    if (close == std::string_view::npos) return false;
    at = close + 1;
    if (at < rest.size() && kSpace.find(rest[at]) == std::string_view::npos && rest[at] != '/') return false;
  }
}

// The inflated bytes of a part, or why it has none.
bool Inflate(std::string_view stored, uint16_t method, uint32_t size, std::string& out, std::string& why) {
  if (method == 0) {
    out.assign(stored);
  } else if (method == 8) {
    out.assign(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
      why = "the inflater did not start";
      return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
    z.avail_in = static_cast<uInt>(stored.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && z.avail_out == 0;
    inflateEnd(&z);
    if (!whole) {
      why = "its data does not inflate to its size";
      return false;
    }
  } else {
    why = "it is stored by method " + std::to_string(method);
    return false;
  }
  if (out.size() != size) {
    why = "its size is not its directory's";
    return false;
  }
  return true;
}

}  // namespace

std::string XmlTagsUnbalanced(std::string_view xml) {
  std::vector<std::string_view> open;
  bool rootClosed = false;
  for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
    const std::string_view rest = xml.substr(at);
    // Declarations, comments and character data hold no tags.
    const char* stop = rest.starts_with("<?")          ? "?>"
                       : rest.starts_with("<!--")      ? "-->"
                       : rest.starts_with("<![CDATA[") ? "]]>"
                                                       : nullptr;
    if (stop != nullptr) {
      const size_t end = xml.find(stop, at);
      if (end == std::string_view::npos) return "a declaration or comment at byte " + std::to_string(at) + " never ends";
      at = end + std::string_view(stop).size();
      continue;
    }
    // The tag's end, past any quoted attribute value.
    size_t end = at + 1;
    for (char quote = 0; end < xml.size(); ++end) {
      const char c = xml[end];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>' || c == '<') {
        break;
      }
    }
    if (end >= xml.size() || xml[end] != '>') return "a tag cut short at byte " + std::to_string(at);
    const std::string_view tag = xml.substr(at + 1, end - at - 1);
    if (tag.starts_with('/')) {
      const std::string_view name = TagName(tag.substr(1));
      if (open.empty() || open.back() != name)
        return "</" + std::string(name) + "> at byte " + std::to_string(at) + " closes no tag opened last";
      open.pop_back();
      rootClosed = open.empty();
    } else {
      if (rootClosed) return "a second root at byte " + std::to_string(at);
      const std::string_view name = TagName(tag);
      if (name.empty() || !AttributesWellFormed(tag.substr(name.size())))
        return "a tag with no name or a malformed attribute at byte " + std::to_string(at);
      if (!tag.ends_with('/'))
        open.push_back(name);
      else
        rootClosed = open.empty();
    }
    at = end + 1;
  }
  if (!open.empty()) return "<" + std::string(open.back()) + "> is never closed";
  if (!rootClosed) return "no root element";
  return {};
}

std::string XlsxDamage(const std::string& path, uint64_t& inflated) {
  inflated = 0;
  std::string zip;
  try {
    zip = ReadWholeFile(path, size_t{1} << 31);
  } catch (const FileReadError&) {
    return {};
  }
  const auto* p = reinterpret_cast<const unsigned char*>(zip.data());
  const size_t size = zip.size();
  // The end of the directory: the last signature within a comment's reach of the end.
  size_t end = std::string::npos;
  for (size_t at = size >= kEndSize ? size - kEndSize + 1 : 0; at-- > 0 && size - at <= kEndSize + 0xFFFF;)
    if (GetLE<uint32_t>(p + at) == kEndOfDirectory) {
      end = at;
      break;
    }
  if (end == std::string::npos) return "no zip directory";
  const uint16_t parts = GetLE<uint16_t>(p + end + 10);
  const uint32_t directorySize = GetLE<uint32_t>(p + end + 12), directoryAt = GetLE<uint32_t>(p + end + 16);
  // Parts past 4 GB: the zip64 fields are not read, and such a file is taken as it is.
  if (parts == 0xFFFF || directoryAt == 0xFFFFFFFF) return {};
  if (uint64_t{directoryAt} + directorySize > end) return "the zip directory lies outside the file";
  size_t at = directoryAt;
  for (uint16_t i = 0; i < parts; ++i) {
    if (at + kCentralSize > end || GetLE<uint32_t>(p + at) != kCentralHeader) return "a zip directory entry is missing";
    const uint16_t method = GetLE<uint16_t>(p + at + 10);
    const uint32_t crc = GetLE<uint32_t>(p + at + 16);
    const uint32_t storedSize = GetLE<uint32_t>(p + at + 20), partSize = GetLE<uint32_t>(p + at + 24);
    const uint16_t nameLength = GetLE<uint16_t>(p + at + 28);
    const size_t next = at + kCentralSize + nameLength + GetLE<uint16_t>(p + at + 30) + GetLE<uint16_t>(p + at + 32);
    const uint32_t local = GetLE<uint32_t>(p + at + 42);
    if (next > end) return "a zip directory entry is cut short";
    const std::string name(zip, at + kCentralSize, nameLength);
    if (storedSize == 0xFFFFFFFF || partSize == 0xFFFFFFFF || local == 0xFFFFFFFF) return {};
    if (uint64_t{local} + kLocalSize > size || GetLE<uint32_t>(p + local) != kLocalHeader)
      return "the part " + name + " has no header";
    const uint64_t dataAt = uint64_t{local} + kLocalSize + GetLE<uint16_t>(p + local + 26) + GetLE<uint16_t>(p + local + 28);
    if (dataAt + storedSize > size) return "the part " + name + " runs past the end of the file";
    std::string part, why;
    if (!Inflate(std::string_view(zip).substr(dataAt, storedSize), method, partSize, part, why))
      return "the part " + name + ": " + why;
    if (crc32(0, reinterpret_cast<const Bytef*>(part.data()), static_cast<uInt>(part.size())) != crc)
      return "the part " + name + " does not match its checksum";
    inflated += part.size();
    if (name.ends_with(".xml") || name.ends_with(".rels"))
      if (std::string why = XmlTagsUnbalanced(part); !why.empty()) return "the part " + name + ": " + why;
    at = next;
  }
  return {};
}

bool MayHaveRunOutOfRoom(uint64_t blocks, uint64_t available, uint64_t blockSize, uint64_t inflated) {
  if (blocks == 0) return false;
  return available * blockSize < 2 * inflated + (uint64_t{256} << 10);
}

}  // namespace tov
