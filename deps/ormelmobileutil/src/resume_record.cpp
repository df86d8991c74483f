#include "resume_record.h"

#include "folder.h"
#include "log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace omu {

namespace {

std::string record_path(const std::string &savePath)
{
    const std::string folder = library_folder();
    if (folder.empty())
        return std::string();
    // FNV-1a: the same name in every run.
    uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : savePath)
        hash = (hash ^ c) * 1099511628211ULL;
    char name[64];
    std::snprintf(name, sizeof name, "resume-%016llx.json", static_cast<unsigned long long>(hash));
    return folder + name;
}

int64_t size_of(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? int64_t(st.st_size) : -1;
}

nlohmann::json read_json(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        return nlohmann::json();
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Written beside and renamed: a record is whole or missing.
void write_json(const std::string &path, const nlohmann::json &doc)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << doc.dump();
        if (!out) {
            std::remove(temporary.c_str());
            return;
        }
    }
    ::chmod(temporary.c_str(), 0600);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        log_line("cannot keep how a download goes on");
        std::remove(temporary.c_str());
    }
}

int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path) == 0 || errno == ENOENT ? 0 : -1;
}

} // namespace

void remove_folder(const std::string &folder)
{
    if (!folder.empty())
        ::nftw(folder.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

bool load_resume_record(const std::string &savePath, ResumeRecord &record)
{
    const std::string path = record_path(savePath);
    if (path.empty())
        return false;
    const nlohmann::json doc = read_json(path);
    if (doc.is_null())
        return false;
    record = ResumeRecord();
    bool fits =
        doc.is_object() && doc.value("path", std::string()) == savePath && !doc.contains("stream");
    if (fits) {
        record.savePath = savePath;
        record.etag = doc.value("etag", std::string());
        record.lastModified = doc.value("lastModified", std::string());
        record.total = doc.value("total", int64_t(-1));
        const auto parts = doc.find("parts");
        fits = parts != doc.end() && parts->is_array() && !parts->empty() && record.hasValidator();
        int64_t reached = 0;
        for (size_t i = 0; fits && i < parts->size(); ++i) {
            const nlohmann::json &p = (*parts)[i];
            fits = p.is_array() && p.size() == 3 && p[0].is_number_integer()
                   && p[1].is_number_integer() && p[2].is_number_integer();
            if (!fits)
                break;
            ResumeRecord::Part part {p[0].get<int64_t>(), p[1].get<int64_t>(), p[2].get<int64_t>()};
            fits = part.start >= 0 && part.written >= 0
                   && (part.end < 0 || part.start + part.written <= part.end);
            reached = std::max(reached, part.start + part.written);
            record.parts.push_back(part);
        }
        // What the record says arrived must be in the file.
        fits = fits && size_of(savePath) >= reached;
    }
    if (!fits) {
        std::remove(path.c_str());
        record = ResumeRecord();
    }
    return fits;
}

void save_resume_record(const ResumeRecord &record)
{
    const std::string path = record_path(record.savePath);
    if (path.empty())
        return;
    if (!record.hasValidator() || record.parts.empty()) {
        std::remove(path.c_str());
        return;
    }
    nlohmann::json doc;
    doc["path"] = record.savePath;
    doc["etag"] = record.etag;
    doc["lastModified"] = record.lastModified;
    doc["total"] = record.total;
    doc["parts"] = nlohmann::json::array();
    for (const ResumeRecord::Part &p : record.parts)
        doc["parts"].push_back({p.start, p.end, p.written});
    write_json(path, doc);
}

void remove_resume_record(const std::string &savePath)
{
    const std::string path = record_path(savePath);
    if (!path.empty())
        std::remove(path.c_str());
}

bool load_stream_record(const std::string &savePath, std::string *folder, std::string *fingerprint)
{
    const std::string path = record_path(savePath);
    const nlohmann::json doc = path.empty() ? nlohmann::json() : read_json(path);
    if (!doc.is_object() || doc.value("path", std::string()) != savePath || !doc.contains("stream")
        || !doc["stream"].is_string())
        return false;
    *folder = doc["stream"].get<std::string>();
    *fingerprint = doc.value("fingerprint", std::string());
    return true;
}

void save_stream_record(const std::string &savePath, const std::string &folder,
                        const std::string &fingerprint)
{
    const std::string path = record_path(savePath);
    if (path.empty())
        return;
    nlohmann::json doc;
    doc["path"] = savePath;
    doc["stream"] = folder;
    doc["fingerprint"] = fingerprint;
    write_json(path, doc);
}

void sweep_resume_records(int maxAgeDays)
{
    const std::string folder = library_folder();
    DIR *dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t oldest = std::time(nullptr) - time_t(maxAgeDays) * 24 * 3600;
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind("resume-", 0) == 0 && name.size() > 12
            && name.compare(name.size() - 5, 5, ".json") == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string &name : names) {
        const std::string path = folder + name;
        struct stat st;
        if (::stat(path.c_str(), &st) != 0)
            continue;
        const nlohmann::json doc = read_json(path);
        const std::string savePath =
            doc.is_object() ? doc.value("path", std::string()) : std::string();
        const std::string parts =
            doc.is_object() && doc.contains("stream") && doc["stream"].is_string()
                ? doc["stream"].get<std::string>()
                : std::string();
        const bool old = st.st_mtime < oldest;
        const bool gone = savePath.empty() || size_of(savePath) < 0;
        if (!old && !gone)
            continue;
        // A stream's segments are the library's own; a partial file at the save path belongs to
        // the download's owner, who removes it with the task.
        if (!parts.empty() && parts.find("/.") != std::string::npos)
            remove_folder(parts);
        // A conversion a killed program left beside a removed download.
        if (gone && !savePath.empty())
            std::remove((savePath + ".converting").c_str());
        std::remove(path.c_str());
        ++removed;
    }
    if (removed > 0)
        log_line("%d record(s) of downloads nobody goes on with removed", removed);
}

} // namespace omu
