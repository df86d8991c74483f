#include "unzip.h"

#include "log.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace omu {

namespace {

// The parts of an entry's name, or none when it may not be unpacked.
std::vector<std::string> safe_parts(const std::string &name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos
        || name.find('\0') != std::string::npos)
        return {};
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= name.size()) {
        const size_t slash = std::min(name.find('/', at), name.size());
        const std::string part = name.substr(at, slash - at);
        if (part == "..")
            return {};
        if (!part.empty() && part != ".")
            parts.push_back(part);
        at = slash + 1;
    }
    return parts;
}

// Makes the folders of `parts` (all but the last when `file`) under `root`; false when one of
// them is something other than a folder (a link included).
bool make_folders(const std::string &root, const std::vector<std::string> &parts, bool file,
                  std::string *path)
{
    *path = root;
    const size_t folders = file ? parts.size() - 1 : parts.size();
    for (size_t i = 0; i < folders; ++i) {
        *path += "/" + parts[i];
        struct stat st;
        if (::lstat(path->c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue;
        }
        if (::mkdir(path->c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    if (file) {
        *path += "/" + parts.back();
        struct stat st;
        if (::lstat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return false;
    }
    return true;
}

bool write_entry(zip_t *archive, zip_uint64_t index, const std::string &target)
{
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(archive, index, 0),
                                                          &zip_fclose);
    if (!in)
        return false;
    std::string temporary = target + ".unzipping-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    temporary = name.data();
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        zip_int64_t done = 0;
        while (ok && done < n) {
            const ssize_t w = ::write(fd, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += ok ? w : 0;
        }
        if (!ok)
            break;
    }
    ok = ::fchmod(fd, 0644) == 0 && ::close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}

} // namespace

bool unzip_file(const std::string &path)
{
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        log_line("unzipfile: not a zip file that can be read: %s", zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    const size_t slash = path.rfind('/');
    const std::string root = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    int unpacked = 0, skipped = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *entry = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        const std::string name = entry ? entry : "";
        const std::vector<std::string> parts = safe_parts(name);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive.get(), zip_uint64_t(i), 0, &system, &attributes);
        const bool link = system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
        const bool folder = !name.empty() && name.back() == '/';
        std::string target;
        if (parts.empty() || link || !make_folders(root, parts, !folder, &target)) {
            log_line("unzipfile: entry %lld skipped: it would not land as a file inside the zip's "
                     "folder",
                     static_cast<long long>(i));
            ++skipped;
            continue;
        }
        if (folder || write_entry(archive.get(), zip_uint64_t(i), target)) {
            ++unpacked;
        } else {
            log_line("unzipfile: entry %lld could not be written: %s", static_cast<long long>(i),
                     std::strerror(errno));
            ++skipped;
        }
    }
    log_line("unzipfile: %d entr%s unpacked, %d skipped", unpacked, unpacked == 1 ? "y" : "ies",
             skipped);
    return skipped == 0;
}

} // namespace omu
