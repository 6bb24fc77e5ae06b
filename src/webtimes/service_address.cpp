#include "webtimes/service_address.h"

#include "platform/file_io.h"
#include "platform/http/http_get.h"
#include "platform/http/web_address.h"
#include "webtimes/page_text.h"
#include "webtimes/web_times_error.h"

namespace tov {

std::string CheckServiceAddress(std::string_view text) {
  std::string_view s = TrimText(text);
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  if (s.empty()) return {};
  if (s.size() > kServiceAddressMaxBytes) throw WebTimesError("כתובת האתר ארוכה מדי");
  WebAddress address;
  try {
    address = ParseWebAddress(s);
  } catch (const HttpError& e) {
    throw WebTimesError(e.what());
  }
  const std::string quoted = "\"" + std::string(s) + "\"";
  if (address.HasUser) throw WebTimesError("כתובת האתר " + quoted + " לא תכיל שם משתמש או סיסמה");
  if (address.HasQuery || address.HasFragment)
    throw WebTimesError("כתובת האתר " + quoted + " לא תכיל ? או #");
  return std::string(s);
}

ServiceAddressLoad ReadServiceAddress(const std::filesystem::path& folder) {
  ServiceAddressLoad out;
  const std::filesystem::path path = folder / kServiceAddressFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return out;
  const std::string prefix = "קובץ כתובת האתר " + path.string() + ": ";
  std::string bytes;
  try {
    // Read at start-up: a folder, a FIFO or a device in the file's place must
    // neither block nor pass for an empty file.
    bytes = ReadWholeFile(path, kServiceAddressMaxBytes);
  } catch (const FileReadError& e) {
    std::string why = e.what();
    if (!why.empty() && why.back() == '.') why.pop_back();  // the "; ..." goes on the sentence
    out.Message = prefix + why + "; לא נקבעה כתובת";
    return out;
  }
  try {
    out.Address = CheckServiceAddress(bytes);
  } catch (const WebTimesError& e) {
    out.Message = prefix + e.what() + "; לא נקבעה כתובת";
  }
  return out;
}

void WriteServiceAddress(const std::filesystem::path& folder, std::string_view address) {
  const std::string checked = CheckServiceAddress(address);
  WriteFileAtomically((folder / kServiceAddressFileName).string(),
                      checked.empty() ? std::string() : checked + "\n");
}

}  // namespace tov
