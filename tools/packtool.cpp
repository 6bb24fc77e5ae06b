// Builds a stored pack: magic "JKF", version "002.0", a directory of named
// entries and one zlib stream per entry (maximum compression).
//   tov_packtool OUTPUT FILE[=ENTRY_NAME]...
// The entry name defaults to the file's own name. Build tool only: the program
// reads packs and never writes one.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Entry keeps the name, the bytes read from disk and the zlib stream written into the pack. The
// directory takes its sizes from inflated and stored.
struct Entry {
  std::string name;
  std::string inflated;
  std::string stored;
};

// Appends value lowest byte first, whatever the host order. For example, Put<int32_t>(s, 2)
// appends 02 00 00 00. The unsigned cast keeps the shifts defined for negative values.
template <typename T>
void Put(std::string& out, T value) {
  auto u = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // An empty file gives an empty string and counts as success.
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool Deflate(const std::string& in, std::string& out) {
  // compressBound is the worst-case output size, so one compress2 call always has room. The resize
  // below trims out to the real length.
  uLongf size = compressBound(in.size());
  out.resize(size);
  int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                     reinterpret_cast<const Bytef*>(in.data()), in.size(), Z_BEST_COMPRESSION);
  out.resize(size);
  return rc == Z_OK;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tov_packtool OUTPUT FILE[=ENTRY_NAME]...\n";
    return 2;
  }
  std::vector<Entry> entries;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    std::string path = arg;
    std::string name;
    // The split is at the last '=', so a path may itself contain '='. For example, "a=b=c" gives
    // path "a=b" and entry name "c".
    if (size_t eq = arg.rfind('='); eq != std::string::npos) {
      path = arg.substr(0, eq);
      name = arg.substr(eq + 1);
    } else {
      name = std::filesystem::path(path).filename().string();
    }
    Entry e;
    e.name = name;
    if (name.empty() || name.size() > 255) {
      std::cerr << "tov_packtool: entry name must have 1 to 255 bytes: " << arg << "\n";
      return 1;
    }
    if (!ReadFile(path, e.inflated) || !Deflate(e.inflated, e.stored)) {
      std::cerr << "tov_packtool: cannot read or compress " << path << "\n";
      return 1;
    }
    entries.push_back(std::move(e));
  }

  std::string dir;
  for (const Entry& e : entries) {
    Put<int64_t>(dir, static_cast<int64_t>(e.inflated.size()));
    Put<int64_t>(dir, static_cast<int64_t>(e.stored.size()));
    // Each record is an 8-byte inflated size, an 8-byte stored size, an 8-byte zero, a 4-byte name
    // length and then the name bytes.
    Put<int64_t>(dir, 0);
    Put<int32_t>(dir, static_cast<int32_t>(e.name.size()));
    dir += e.name;
  }
  std::string pack = "JKF002.0";
  Put<int32_t>(pack, 2);
  Put<int32_t>(pack, static_cast<int32_t>(dir.size()));
  pack += dir;
  // Streams follow in directory order with no offsets stored. Each start is the sum of the stored
  // sizes before it.
  for (const Entry& e : entries) pack += e.stored;
  // The check runs before anything is written, so an oversized pack leaves no file.
  if (pack.size() > INT32_MAX) {
    std::cerr << "tov_packtool: a pack must stay below 2 GiB\n";
    return 1;
  }

  // Written beside the output and renamed, so an interrupted build leaves no half pack.
  std::string out = argv[1];
  std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(pack.data(), static_cast<std::streamsize>(pack.size()));
    if (!f.flush()) {
      std::cerr << "tov_packtool: cannot write " << tmp << "\n";
      std::remove(tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::cerr << "tov_packtool: cannot write " << out << "\n";
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
