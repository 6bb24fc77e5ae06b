#pragma once
// Reading a written .xlsx file back. The library that writes them does not
// check its writes of its own temporary files: a disk that fills up while it
// works leaves parts cut short in a file it reports written.
#include <cstdint>
#include <string>
#include <string_view>

namespace tov {

// What is wrong in the .xlsx file: a part that does not inflate to the size
// and checksum its directory gives, or an XML part whose tags do not close in
// order; empty when nothing is, or when the file cannot be read back (a file
// only its owner may write). `inflated` is set to the bytes of all its parts.
std::string XlsxDamage(const std::string& path, uint64_t& inflated);

// Where the tags of an XML text stop closing in order (a tag cut short, a
// closing tag that is not the last one opened, a root left open); empty when
// they all close.
std::string XmlTagsUnbalanced(std::string_view xml);

// Whether a disk of `blocks` blocks of `blockSize` bytes, `available` of them
// free, may have been full while the library wrote parts of `inflated` bytes:
// its temporary files take up to twice that. A file system that tells no size
// (no blocks at all, as some network and user-space ones) is not judged.
bool MayHaveRunOutOfRoom(uint64_t blocks, uint64_t available, uint64_t blockSize, uint64_t inflated);

}  // namespace tov
