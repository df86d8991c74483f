#include "folder.h"

#include "log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace omu {

namespace {

bool make_folder(const std::string &path)
{
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string library_folder()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    std::string base;
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return std::string();
    const std::string folder = base + "/ormelmobileutil/";
    if (!make_folder(folder)) {
        log_line("cannot make the library's folder: %s", std::strerror(errno));
        return std::string();
    }
    ::chmod(folder.c_str(), 0700);
    return folder;
}

std::string write_private_file(const std::string &stem, const std::string &text)
{
    const std::string folder = library_folder();
    if (folder.empty())
        return std::string();
    std::string name = folder + stem + "-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data()); // mode 0600
    if (fd < 0)
        return std::string();
    name = buffer.data();
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(name.c_str());
            return std::string();
        }
        done += size_t(n);
    }
    ::close(fd);
    return name;
}

} // namespace omu
