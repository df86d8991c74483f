#include "media_step.h"

#include "codes.h"
#include "dispatcher.h"
#include "log.h"
#include "lyrics.h"
#include "media.h"
#include "process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace omu {

namespace {

// Convert-progress file types: music while an MP3 is made, video otherwise.
constexpr int kProgressMusic = 1;
constexpr int kProgressVideo = 2;

} // namespace

bool MediaStep::needed(const Plan &plan)
{
    if (isLyricsPath(plan.path) || !plan.audioPath.empty() || (plan.flags & kFlagMusic))
        return true;
    return (plan.flags & kFlagVideo) && !plan.knownMp4;
}

bool MediaStep::isLyricsPath(const std::string &path)
{
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".lrc") == 0;
}

MediaStep::MediaStep(Plan plan, std::shared_ptr<Dispatcher> dispatcher, std::function<void()> ended)
    : m_plan(std::move(plan))
    , m_dispatcher(std::move(dispatcher))
    , m_ended(std::move(ended))
{
}

MediaStep::~MediaStep()
{
    abort();
}

void MediaStep::start()
{
    m_thread = std::thread([this] { run(); });
}

void MediaStep::abort()
{
    m_abort = true;
    join();
}

void MediaStep::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void MediaStep::run()
{
    m_code = convert();
    if (m_code != 0 && m_plan.keepOnFailure && !m_abort) {
        log_line("download %d: the file stays as it arrived", m_plan.id);
        m_code = 0;
    }
    if (!m_abort)
        m_ended();
}

int MediaStep::convert()
{
    const Plan &p = m_plan;
    if (isLyricsPath(p.path))
        return convert_subtitle_file(p.path, p.path) ? 0 : kNotDownloaded;

    const auto progress = [this](int fileType) {
        return [this, fileType](int percent) {
            if (m_abort)
                return;
            Event e;
            e.kind = Event::ConvertProgress;
            e.id = m_plan.id;
            e.a = fileType;
            e.b = percent;
            m_dispatcher->post(std::move(e));
        };
    };
    const std::string temporary = p.path + ".converting";
    if (find_program("ffprobe").empty())
        return kNoTool;
    Outcome outcome = Outcome::Done;
    if (!p.audioPath.empty()) {
        log_line("download %d: merging the video and its sound", p.id);
        outcome = make_mp4(p.path, p.audioPath, temporary, progress(kProgressVideo), &m_abort);
    } else {
        const MediaInfo info = probe_media(p.path, false, 0, &m_abort);
        if (p.flags & kFlagMusic) {
            if (is_mp3(info))
                return 0;
            log_line("download %d: converting to MP3", p.id);
            outcome =
                convert_to_mp3(p.path, temporary, p.quality, progress(kProgressMusic), &m_abort);
        } else {
            if (is_mp4(info))
                return 0;
            log_line("download %d: making an MP4", p.id);
            outcome =
                make_mp4(p.path, std::string(), temporary, progress(kProgressVideo), &m_abort);
        }
    }
    switch (outcome) {
    case Outcome::Done:
        return replaceWith(temporary);
    case Outcome::NoTool:
        return kNoTool;
    case Outcome::Cancelled:
    case Outcome::Failed:
        break;
    }
    std::remove(temporary.c_str());
    return kNotDownloaded;
}

int MediaStep::replaceWith(const std::string &temporary)
{
    if (std::rename(temporary.c_str(), m_plan.path.c_str()) != 0) {
        log_line("download %d: cannot replace the file: %s", m_plan.id, std::strerror(errno));
        std::remove(temporary.c_str());
        return kNotDownloaded;
    }
    if (!m_plan.audioPath.empty() && std::remove(m_plan.audioPath.c_str()) != 0)
        log_line("download %d: cannot remove the sound part: %s", m_plan.id, std::strerror(errno));
    return 0;
}

} // namespace omu
