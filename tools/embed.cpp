// Turns a file into a C++ source holding its bytes:
//   tov_embed OUTPUT.cpp SYMBOL INPUT
// defines `extern const unsigned char tov::resources::SYMBOL[]` and
// `extern const std::size_t tov::resources::SYMBOL_size`.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tov_embed OUTPUT.cpp SYMBOL INPUT\n";
    return 2;
  }
  std::ifstream in(argv[3], std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (!in && !in.eof()) {
    std::cerr << "tov_embed: cannot read " << argv[3] << "\n";
    return 1;
  }
  std::string sym = argv[2];
  std::string src = "// Generated from " + std::string(argv[3]) + "; do not edit.\n"
                    "#include <cstddef>\n\nnamespace tov::resources {\n\n"
                    "extern const unsigned char " + sym + "[];\n"
                    "extern const std::size_t " + sym + "_size;\n"
                    "alignas(16) const unsigned char " + sym + "[] = {\n";
  static const char* hex = "0123456789abcdef";
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    src += "0x";
    src += hex[b >> 4];
    src += hex[b & 15];
    src += (i % 24 == 23) ? ",\n" : ",";
  }
  if (bytes.empty()) src += "0";
  src += "};\nconst std::size_t " + sym + "_size = " + std::to_string(bytes.size()) + ";\n\n}  // namespace tov::resources\n";

  std::string out = argv[1];
  std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << src;
    if (!f.flush()) {
      std::cerr << "tov_embed: cannot write " << tmp << "\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::cerr << "tov_embed: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
