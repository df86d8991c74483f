#pragma once
// What a download needs to go on in a later run: kept in the library's folder under a name made
// from the save path, written when the download is paused, fails or the library ends, removed when
// it is done or cancelled.
#include <cstdint>
#include <string>
#include <vector>

namespace omu {

struct ResumeRecord
{
    struct Part
    {
        int64_t start = 0;
        int64_t end = -1; // exclusive; -1 the end of the body
        int64_t written = 0;
    };

    std::string savePath;
    std::string etag;         // a strong validator of the server, or ""
    std::string lastModified; // used when there is no ETag
    int64_t total = -1;
    std::vector<Part> parts;

    bool hasValidator() const { return !etag.empty() || !lastModified.empty(); }
};

// The record of a save path, when there is one that fits the file there (large enough for what it
// says arrived); one that does not fit is removed.
bool load_resume_record(const std::string &savePath, ResumeRecord &record);
void save_resume_record(const ResumeRecord &record);
void remove_resume_record(const std::string &savePath);

} // namespace omu
