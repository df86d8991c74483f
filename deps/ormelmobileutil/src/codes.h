#pragma once
// The flags of downloadFile and the codes of the download-begin report besides HTTP statuses and
// libcurl's results.

namespace omu {

constexpr int kFlagMusic = 0x1;
constexpr int kFlagVideo = 0x2;
constexpr int kFlagM3u8 = 0x4;
constexpr int kFlagMpd = 0x8;
constexpr int kFlagNoHighSpeed = 0x40;

// Operate states: a download's new progress state.
constexpr int kStateDone = 0;
constexpr int kStatePaused = 2;
constexpr int kStateWaiting = 8;
constexpr int kStateConvertingMusic = 16;
constexpr int kStateMergingVideo = 32;

constexpr int kOpenFileError = 98;
constexpr int kNoTool = 3006;        // ffmpeg or ffprobe is missing
constexpr int kNotDownloaded = 3007; // not downloaded, or the file could not be converted

} // namespace omu
