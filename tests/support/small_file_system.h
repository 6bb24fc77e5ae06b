#pragma once
// A small file system of a test's own: a tmpfs mounted in a child process's
// own mount namespace, so that nothing stays mounted when the child ends and
// nothing outside sees it. As root a plain mount namespace serves; otherwise
// a user namespace where the kernel allows one.
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/save_failure.h"
#include "support/child_process.h"

namespace tov {

struct SmallFileSystemRun {
  std::filesystem::path Folder;  // where it was mounted (in the child only)
  bool Ran = false;
  std::string WhyNot;  // when it did not run
  std::string Result;  // what the body gave back
};

namespace small_fs_detail {

inline bool WriteText(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// Gives this (single-threaded) process a mount namespace of its own; "" or why not.
inline std::string OwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const int asRoot = errno;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("no mount namespace: ") + std::strerror(asRoot) + "; no user namespace either: " +
             std::strerror(errno);
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "the user namespace cannot map this user";
  }
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("mounts cannot be made private: ") + std::strerror(errno);
  return {};
}

}  // namespace small_fs_detail

// Fills the file system of `folder` to the last byte with a file of its own.
inline void FillToTheBrim(const std::filesystem::path& folder) {
  const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::vector<char> block(4096, 'f');
  for (size_t size = block.size(); size > 0;) {
    if (::write(fd, block.data(), size) < 0) {
      if (errno != ENOSPC) break;
      size /= 2;  // the last pages' worth, then the last bytes
    }
  }
  ::close(fd);
}

// Fills the file system of `folder` to leave `bytes` free (to the page).
inline void FillLeaving(const std::filesystem::path& folder, size_t bytes) {
  FillToTheBrim(folder);
  std::error_code ec;
  const uintmax_t filled = std::filesystem::file_size(folder / "filler", ec);
  if (!ec) std::filesystem::resize_file(folder / "filler", filled > bytes ? filled - bytes : 0, ec);
}

// Saves over a file holding "old" at `file`, on its file system filled to
// leave `bytes` free: "saved"; "no room" when the save was refused as a full
// disk and the old file kept ("no room, the old file lost" when not); else the
// message of the save's failure.
inline std::string SaveOverAnOldFileLeaving(const std::filesystem::path& file, size_t bytes,
                                            const std::function<void()>& save) {
  std::filesystem::remove(file);
  std::filesystem::remove(file.parent_path() / "filler");
  std::ofstream(file) << "old";
  FillLeaving(file.parent_path(), bytes);
  try {
    save();
  } catch (const std::exception& e) {
    if (e.what() != CannotSaveText(file.string(), ENOSPC)) return e.what();
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return kept == "old" ? "no room" : "no room, the old file lost";
  }
  return "saved";
}

// Makes the file system mounted at `folder` read-only; false when it cannot.
inline bool MakeReadOnly(const std::filesystem::path& folder) {
  return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Runs `body` in a child process with a new empty tmpfs of `bytes` bytes at
// `folder` (which it makes); what `body` returns comes back as Result. Not
// run, with the reason, where no mount namespace can be had.
inline SmallFileSystemRun OnSmallFileSystem(size_t bytes,
                                            const std::function<std::string(const std::filesystem::path&)>& body) {
  SmallFileSystemRun run;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tovanor-small-fs-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) {
    run.WhyNot = "no temporary folder";
    return run;
  }
  const std::filesystem::path folder = tmpl;
  run.Folder = folder;
  const std::string reply = InChildProcess([&]() -> std::string {
    std::string why = small_fs_detail::OwnMountNamespace();
    if (why.empty() && ::mount("tovanor-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                               ("size=" + std::to_string(bytes) + ",mode=0700").c_str()) != 0)
      why = std::string("no tmpfs: ") + std::strerror(errno);
    if (!why.empty()) return "S" + why;
    return "R" + body(folder);
  });
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (reply[0] == 'S') {
    run.WhyNot = reply.substr(1);
  } else {
    run.Ran = true;
    run.Result = reply[0] == 'R' ? reply.substr(1) : reply;
  }
  return run;
}

}  // namespace tov
