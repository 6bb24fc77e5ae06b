#pragma once
// The day-times service's base address: the user's own setting, kept in a small
// file in the program folder. Empty until the user gives one.
#include <filesystem>
#include <string>
#include <string_view>

namespace tov {

inline constexpr const char* kServiceAddressFileName = "WebTimesAddress.txt";
inline constexpr size_t kServiceAddressMaxBytes = 2000;

// The address as it will be used: trimmed, without trailing "/". It must be an
// https address (plain http only to this machine) without user name, query or
// fragment; "" stays "" (no address). Throws WebTimesError with the reason, or
// HttpError when the system's network library, which reads addresses, is missing.
std::string CheckServiceAddress(std::string_view text);

struct ServiceAddressLoad {
  std::string Address;  // "" when none is set or the file is not usable
  std::string Message;  // a problem to show the user, "" when none
};

// Reads the address file of `folder`. A missing file is no problem; a file that
// cannot be read, is no regular file (a folder, a FIFO), is larger than
// kServiceAddressMaxBytes or holds no valid address, or that cannot be checked
// for want of the network library, gives an empty address and a message. A
// byte-order mark at its start is read (ReadByteOrderMark). Never blocks; never
// throws.
ServiceAddressLoad ReadServiceAddress(const std::filesystem::path& folder);

// Checks the address (CheckServiceAddress) and replaces the file of `folder` with
// it; "" writes an empty file (no address). Throws WebTimesError or FileCreateError;
// the file already there is then left as it was.
void WriteServiceAddress(const std::filesystem::path& folder, std::string_view address);

}  // namespace tov
