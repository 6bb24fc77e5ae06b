#include "webtimes/service_address.h"

#include "platform/file_io.h"
#include "platform/http/http_get.h"
#include "platform/http/web_address.h"
#include "platform/text.h"
#include "webtimes/page_text.h"
#include "webtimes/web_times_error.h"

namespace tov {

std::string CheckServiceAddress(std::string_view text) {
  std::string_view s = TrimText(text);
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  if (s.empty()) return {};
  if (s.size() > kServiceAddressMaxBytes)
    throw WebTimesError("כתובת האתר ארוכה מדי (יותר מ-" + std::to_string(kServiceAddressMaxBytes) +
                        " תווים). בדוק את הכתובת.");
  WebAddress address;
  try {
    address = ParseWebAddress(s);
  } catch (const HttpError& e) {
    // Only a refused address is the address's fault; a network library that
    // would not load is said as it is.
    if (e.Failure() != HttpFailure::BadAddress) throw;
    throw WebTimesError(e.what());
  }
  // Past ParseWebAddress the text is printable ASCII.
  const std::string shown = Isolated(s);
  if (address.HasUser)
    throw WebTimesError("כתובת האתר " + shown +
                        " מכילה שם משתמש או סיסמה, והתוכנה לא תשלח אותם. כתוב את הכתובת בלעדיהם.");
  // The pages' paths and queries are put after the base: a query or a fragment
  // there would send them elsewhere.
  if (address.HasQuery || address.HasFragment)
    throw WebTimesError("כתובת האתר " + shown +
                        " מכילה \"?\" או \"#\". כתוב רק את כתובת האתר, בלי מה שמתחיל בהם.");
  return std::string(s);
}

ServiceAddressLoad ReadServiceAddress(const std::filesystem::path& folder) {
  ServiceAddressLoad out;
  const std::filesystem::path path = folder / kServiceAddressFileName;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return out;
  auto refuse = [&](const std::string& why) {
    out.Message = "כתובת אתר הזמנים השמורה לא נטענה מהקובץ " + Isolated(path.string()) + ": " +
                  why + " כתוב את הכתובת בשדה \"כתובת האתר\" שבחלון.";
    return out;
  };
  // Read at start-up: a folder, a FIFO or a device in the file's place must
  // neither block nor pass for an empty file.
  if (!std::filesystem::is_regular_file(status)) return refuse("הוא אינו קובץ רגיל.");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kServiceAddressMaxBytes)
    return refuse("הוא ארוך מ-" + std::to_string(kServiceAddressMaxBytes) + " תווים, יותר מכל כתובת.");
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kServiceAddressMaxBytes);
  } catch (const FileReadError& e) {
    return refuse("לא ניתן לקרוא אותו (" + Isolated(e.what()) + ").");
  }
  try {
    // Editors may begin the file with a byte-order mark, or write it in UTF-16.
    out.Address = CheckServiceAddress(ReadByteOrderMark(bytes).Bytes);
  } catch (const WebTimesError& e) {
    return refuse(e.what());
  } catch (const HttpError& e) {
    out.Message = e.what();  // the address may be right; it could not be read
  }
  return out;
}

void WriteServiceAddress(const std::filesystem::path& folder, std::string_view address) {
  const std::string checked = CheckServiceAddress(address);
  WriteFileAtomically((folder / kServiceAddressFileName).string(),
                      checked.empty() ? std::string() : checked + "\n");
}

}  // namespace tov
