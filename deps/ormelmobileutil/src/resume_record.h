#pragma once
// What a download needs to go on in a later run: kept in the library's folder under a name made
// from the save path, written at the first answer and again while bytes arrive, when the download
// is paused, fails or the library ends, removed when it is done or cancelled. A stream's record
// names the folder of its fetched segments beside the save path.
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

// A stream's record: the folder of its segments and the fingerprint of its plan (stream_plan.h).
bool load_stream_record(const std::string &savePath, std::string *folder, std::string *fingerprint);
void save_stream_record(const std::string &savePath, const std::string &folder,
                        const std::string &fingerprint);

// Removes the records older than `maxAgeDays` and those whose download is gone (the file at the
// save path removed, as the task's owner does when it drops a task), with a stream's segments.
void sweep_resume_records(int maxAgeDays);

// Removes a folder with everything in it (symbolic links are not followed).
void remove_folder(const std::string &folder);

} // namespace omu
