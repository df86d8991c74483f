#include "resume_record.h"

#include "folder.h"
#include "log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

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

} // namespace

bool load_resume_record(const std::string &savePath, ResumeRecord &record)
{
    const std::string path = record_path(savePath);
    if (path.empty())
        return false;
    std::ifstream in(path);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    record = ResumeRecord();
    bool fits = doc.is_object() && doc.value("path", std::string()) == savePath;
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
    // Written beside and renamed: a record is whole or missing.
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

void remove_resume_record(const std::string &savePath)
{
    const std::string path = record_path(savePath);
    if (!path.empty())
        std::remove(path.c_str());
}

} // namespace omu
