#include "stream_plan.h"

#include "codes.h"
#include "http.h"
#include "log.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

namespace omu {

namespace {

constexpr size_t kMaxPlaylist = 4 * 1024 * 1024;
constexpr size_t kMaxItems = 200000;

bool starts_with(const std::string &text, const char *prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string trimmed(const std::string &line)
{
    const size_t first = line.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(" \t\r\n") + 1 - first);
}

bool is_hls(const std::string &text)
{
    return starts_with(trimmed(text.substr(0, 64)), "#EXTM3U");
}

bool is_dash(const std::string &text)
{
    return text.find("<MPD") != std::string::npos;
}

// An HLS attribute list: KEY=value,KEY="quoted, value",...
std::map<std::string, std::string> attributes(const std::string &list)
{
    std::map<std::string, std::string> out;
    size_t at = 0;
    while (at < list.size()) {
        const size_t equals = list.find('=', at);
        if (equals == std::string::npos)
            break;
        const std::string key = trimmed(list.substr(at, equals - at));
        size_t end;
        std::string value;
        if (equals + 1 < list.size() && list[equals + 1] == '"') {
            const size_t close = list.find('"', equals + 2);
            value = list.substr(equals + 2, close == std::string::npos ? std::string::npos
                                                                       : close - equals - 2);
            end = close == std::string::npos ? list.size() : list.find(',', close);
        } else {
            end = list.find(',', equals);
            value = trimmed(list.substr(equals + 1, end == std::string::npos ? std::string::npos
                                                                             : end - equals - 1));
        }
        out[key] = value;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return out;
}

std::string attribute_or(const std::map<std::string, std::string> &a, const char *key)
{
    const auto it = a.find(key);
    return it == a.end() ? std::string() : it->second;
}

// "len[@offset]" of EXT-X-BYTERANGE and EXT-X-MAP's BYTERANGE.
bool byte_range(const std::string &text, int64_t *length, int64_t *offset)
{
    char *end = nullptr;
    const long long len = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || len < 0)
        return false;
    *length = len;
    *offset = *end == '@' ? std::strtoll(end + 1, nullptr, 10) : -1;
    return true;
}

bool audio_only_codecs(const std::string &codecs)
{
    if (codecs.empty())
        return false;
    for (const char *video : {"avc", "hvc", "hev", "vp0", "vp8", "vp9", "av01", "mp4v", "dvh"}) {
        if (codecs.find(video) != std::string::npos)
            return false;
    }
    return true;
}

int height_of(const std::string &resolution)
{
    const size_t x = resolution.find('x');
    return x == std::string::npos ? 0 : std::atoi(resolution.c_str() + x + 1);
}

StreamInfo read_hls_master(const std::string &text, const std::string &url)
{
    StreamInfo info;
    info.type = StreamInfo::HlsMaster;
    std::map<std::string, std::vector<std::pair<std::string, bool>>> audioGroups;
    std::vector<std::pair<std::map<std::string, std::string>, std::string>> variants;
    std::istringstream lines(text);
    std::string line;
    bool nextIsVariant = false;
    std::map<std::string, std::string> pending;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (starts_with(line, "#EXT-X-MEDIA:")) {
            const auto a = attributes(line.substr(13));
            if (attribute_or(a, "TYPE") == "AUDIO" && !attribute_or(a, "URI").empty())
                audioGroups[attribute_or(a, "GROUP-ID")].emplace_back(
                    resolve_url(url, attribute_or(a, "URI")), attribute_or(a, "DEFAULT") == "YES");
        } else if (starts_with(line, "#EXT-X-STREAM-INF:")) {
            pending = attributes(line.substr(18));
            nextIsVariant = true;
        } else if (nextIsVariant && !line.empty() && line[0] != '#') {
            variants.emplace_back(pending, line);
            nextIsVariant = false;
        }
    }
    for (const auto &v : variants) {
        StreamChoice c;
        c.url = resolve_url(url, v.second);
        if (c.url.empty())
            continue;
        c.height = height_of(attribute_or(v.first, "RESOLUTION"));
        c.bandwidth = std::atoll(attribute_or(v.first, "BANDWIDTH").c_str());
        c.video = !audio_only_codecs(attribute_or(v.first, "CODECS"));
        const auto group = audioGroups.find(attribute_or(v.first, "AUDIO"));
        if (group != audioGroups.end() && !group->second.empty()) {
            c.audioUrl = group->second.front().first;
            for (const auto &rendition : group->second) {
                if (rendition.second) {
                    c.audioUrl = rendition.first;
                    break;
                }
            }
        }
        info.choices.push_back(c);
    }
    if (info.choices.empty())
        info.problem = "a master playlist without variants";
    return info;
}

// A media playlist as a track: its segments with the tag lines each comes after and the key and
// map in force for it (each fetched once).
StreamTrack read_hls_media(const std::string &text, const std::string &url, bool *live,
                           std::string *problem)
{
    StreamTrack track;
    track.form = StreamTrack::Hls;
    track.source = url;
    std::istringstream lines(text);
    std::string line;
    std::string pendingLines;
    double duration = 0;
    int64_t rangeLength = -1, rangeOffset = -1;
    std::map<std::string, int64_t> rangeEnds; // where the last range of an address ended
    std::map<std::string, bool> have;         // keys and maps already among the items
    std::string keyLine, mapLine;
    bool discontinuity = false;
    int64_t sequence = 0;
    bool ended = false;
    bool vod = false;
    auto addOnce = [&](StreamItem::Kind kind, const std::string &named, int64_t length,
                       int64_t offset) {
        StreamItem item;
        item.kind = kind;
        item.named = named;
        item.url = resolve_url(url, named);
        item.length = length;
        item.offset = length >= 0 ? std::max<int64_t>(offset, 0) : -1;
        item.id = (kind == StreamItem::Key ? "key:" : "map:")
                  + (item.url.empty() ? named : item.url) + "@" + std::to_string(item.offset) + "+"
                  + std::to_string(item.length);
        if (!have[item.id]) {
            have[item.id] = true;
            track.items.push_back(item);
        }
        return "\x1F" + item.id + "\x1F";
    };
    while (std::getline(lines, line) && track.items.size() < kMaxItems) {
        line = trimmed(line);
        if (line.empty())
            continue;
        if (line[0] != '#') {
            StreamItem item;
            item.kind = StreamItem::Media;
            item.named = line;
            item.url = resolve_url(url, line);
            item.duration = duration;
            item.sequence = sequence;
            item.id = "seq:" + std::to_string(sequence);
            item.hlsLines = pendingLines;
            item.keyLine = keyLine;
            item.mapLine = mapLine;
            item.discontinuity = discontinuity;
            if (rangeLength >= 0) {
                item.length = rangeLength;
                item.offset = rangeOffset >= 0 ? rangeOffset : rangeEnds[line];
                rangeEnds[line] = item.offset + item.length;
            }
            track.items.push_back(item);
            track.length += duration;
            pendingLines.clear();
            duration = 0;
            discontinuity = false;
            rangeLength = rangeOffset = -1;
            ++sequence;
            continue;
        }
        if (starts_with(line, "#EXTINF:")) {
            duration = std::max(0.0, std::strtod(line.c_str() + 8, nullptr));
            pendingLines += line + "\n";
        } else if (starts_with(line, "#EXT-X-MEDIA-SEQUENCE:")) {
            sequence = std::max<int64_t>(0, std::atoll(line.c_str() + 22));
        } else if (starts_with(line, "#EXT-X-TARGETDURATION:")) {
            track.targetDuration = std::strtod(line.c_str() + 22, nullptr);
        } else if (starts_with(line, "#EXT-X-DISCONTINUITY") && line.size() == 20) {
            discontinuity = true;
        } else if (starts_with(line, "#EXT-X-BYTERANGE:")) {
            if (!byte_range(line.substr(17), &rangeLength, &rangeOffset))
                *problem = "a byte range that cannot be read";
        } else if (starts_with(line, "#EXT-X-KEY:")) {
            auto a = attributes(line.substr(11));
            const std::string method = attribute_or(a, "METHOD");
            const std::string format = attribute_or(a, "KEYFORMAT");
            if (method == "NONE" || method.empty()) {
                keyLine = "#EXT-X-KEY:METHOD=NONE";
                continue;
            }
            if (method != "AES-128" || (!format.empty() && format != "identity")) {
                *problem = "segments encrypted with " + method
                           + (format.empty() ? std::string() : " (" + format + ")");
                continue;
            }
            keyLine = "#EXT-X-KEY:METHOD=AES-128,URI=\""
                      + addOnce(StreamItem::Key, attribute_or(a, "URI"), -1, -1) + "\"";
            if (!attribute_or(a, "IV").empty())
                keyLine += ",IV=" + attribute_or(a, "IV");
        } else if (starts_with(line, "#EXT-X-MAP:")) {
            auto a = attributes(line.substr(11));
            int64_t length = -1, offset = -1;
            if (!attribute_or(a, "BYTERANGE").empty())
                byte_range(attribute_or(a, "BYTERANGE"), &length, &offset);
            mapLine = "#EXT-X-MAP:URI=\""
                      + addOnce(StreamItem::Init, attribute_or(a, "URI"), length, offset) + "\"";
        } else if (starts_with(line, "#EXT-X-ENDLIST")) {
            ended = true;
        } else if (starts_with(line, "#EXT-X-PLAYLIST-TYPE:")) {
            vod = line.substr(21) == "VOD";
        } else if (starts_with(line, "#EXT-X-PROGRAM-DATE-TIME:")) {
            pendingLines += line + "\n";
        }
    }
    *live = !ended && !vod;
    return track;
}

// ---- DASH ---------------------------------------------------------------------------------------

using XmlDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string xml_attribute(const xmlNode *node, const char *name)
{
    if (!node)
        return std::string();
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return std::string();
    std::string out(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return out;
}

bool named(const xmlNode *node, const char *name)
{
    return node && node->type == XML_ELEMENT_NODE
           && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

std::vector<const xmlNode *> children(const xmlNode *node, const char *name)
{
    std::vector<const xmlNode *> out;
    for (const xmlNode *c = node ? node->children : nullptr; c; c = c->next) {
        if (named(c, name))
            out.push_back(c);
    }
    return out;
}

const xmlNode *child(const xmlNode *node, const char *name)
{
    const auto all = children(node, name);
    return all.empty() ? nullptr : all.front();
}

std::string element_text(const xmlNode *node)
{
    if (!node)
        return std::string();
    xmlChar *content = xmlNodeGetContent(node);
    std::string out = content ? reinterpret_cast<const char *>(content) : "";
    xmlFree(content);
    return trimmed(out);
}

// "PT1H2M3.5S" in seconds.
double iso_duration(const std::string &text)
{
    static const std::regex form("P(?:([0-9.]+)D)?T?(?:([0-9.]+)H)?(?:([0-9.]+)M)?(?:([0-9.]+)S)?");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return 0;
    const double factor[] = {0, 86400, 3600, 60, 1};
    double seconds = 0;
    for (int i = 1; i <= 4; ++i) {
        if (m[i].matched)
            seconds += std::strtod(m[i].str().c_str(), nullptr) * factor[i];
    }
    return seconds;
}

std::string base_url(const std::string &parent, const xmlNode *node)
{
    const xmlNode *base = child(node, "BaseURL");
    if (!base)
        return parent;
    const std::string resolved = resolve_url(parent, element_text(base));
    return resolved.empty() ? element_text(base) : resolved;
}

// A representation as the manifest gives it, with what it inherits.
struct Representation
{
    const xmlNode *node = nullptr;
    const xmlNode *set = nullptr;
    std::string id;
    int64_t bandwidth = 0;
    int height = 0;
    bool video = false;
    bool audio = false;
    std::string base;
};

struct Manifest
{
    XmlDoc doc {nullptr, &xmlFreeDoc};
    const xmlNode *period = nullptr;
    double periodSeconds = 0;
    double updateSeconds = 0; // how often a live manifest is read again
    std::vector<Representation> representations;
};

bool read_manifest(const std::string &text, const std::string &url, Manifest &m, StreamInfo &info)
{
    info.type = StreamInfo::Dash;
    // No network, no entities from outside, no DTD: only the text as it came.
    m.doc.reset(xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode *root = m.doc ? xmlDocGetRootElement(m.doc.get()) : nullptr;
    if (!named(root, "MPD")) {
        info.problem = "a manifest that cannot be read";
        return false;
    }
    info.live = xml_attribute(root, "type") == "dynamic";
    m.updateSeconds = iso_duration(xml_attribute(root, "minimumUpdatePeriod"));
    const auto periods = children(root, "Period");
    if (periods.size() != 1) {
        info.problem = periods.empty() ? "a manifest without a period" : "several periods";
        return false;
    }
    m.period = periods.front();
    const double presentation = iso_duration(xml_attribute(root, "mediaPresentationDuration"));
    const double periodDuration = iso_duration(xml_attribute(m.period, "duration"));
    m.periodSeconds =
        periodDuration > 0
            ? periodDuration
            : std::max(0.0, presentation - iso_duration(xml_attribute(m.period, "start")));
    info.length = m.periodSeconds;
    const std::string periodBase = base_url(base_url(url, root), m.period);
    for (const xmlNode *set : children(m.period, "AdaptationSet")) {
        const std::string setBase = base_url(periodBase, set);
        for (const xmlNode *rep : children(set, "Representation")) {
            Representation r;
            r.node = rep;
            r.set = set;
            r.id = xml_attribute(rep, "id");
            r.bandwidth = std::atoll(xml_attribute(rep, "bandwidth").c_str());
            r.height = std::atoi(xml_attribute(rep, "height").c_str());
            if (r.height == 0)
                r.height = std::atoi(xml_attribute(set, "height").c_str());
            std::string kind = xml_attribute(set, "contentType");
            std::string mime = xml_attribute(rep, "mimeType");
            if (mime.empty())
                mime = xml_attribute(set, "mimeType");
            if (kind.empty())
                kind = mime.substr(0, mime.find('/'));
            std::string codecs = xml_attribute(rep, "codecs");
            if (codecs.empty())
                codecs = xml_attribute(set, "codecs");
            r.video = kind == "video";
            r.audio = kind == "audio" || (r.video && codecs.find("mp4a") != std::string::npos);
            if (!r.video && !r.audio)
                continue; // subtitles and pictures
            r.base = base_url(setBase, rep);
            m.representations.push_back(r);
            StreamChoice c;
            c.url = url;
            c.height = r.video ? r.height : 0;
            c.bandwidth = r.bandwidth;
            c.video = r.video;
            c.audio = r.audio;
            info.choices.push_back(c);
        }
    }
    if (info.choices.empty())
        info.problem = "a manifest without picture or sound";
    return info.problem.empty();
}

// A SegmentTemplate's attribute, from the representation's template, else the set's, else the
// period's.
struct Template
{
    std::vector<const xmlNode *> levels; // most specific first

    std::string attribute(const char *name) const
    {
        for (const xmlNode *t : levels) {
            const std::string value = xml_attribute(t, name);
            if (!value.empty())
                return value;
        }
        return std::string();
    }
    const xmlNode *timeline() const
    {
        for (const xmlNode *t : levels) {
            if (const xmlNode *line = child(t, "SegmentTimeline"))
                return line;
        }
        return nullptr;
    }
};

// $RepresentationID$, $Bandwidth$, $Number$ and $Time$ (with an optional %0Nd) and $$.
std::string expand(const std::string &pattern, const Representation &r, int64_t number,
                   int64_t time)
{
    std::string out;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('$', at);
        if (open == std::string::npos) {
            out += pattern.substr(at);
            break;
        }
        out += pattern.substr(at, open - at);
        const size_t close = pattern.find('$', open + 1);
        if (close == std::string::npos) {
            out += pattern.substr(open);
            break;
        }
        const std::string name = pattern.substr(open + 1, close - open - 1);
        const size_t percent = name.find('%');
        const std::string id = name.substr(0, percent);
        std::string format = percent == std::string::npos ? "%d" : name.substr(percent);
        if (!format.empty() && format.back() == 'd')
            format = format.substr(0, format.size() - 1) + PRId64;
        char number_text[64];
        if (id.empty()) {
            out += '$';
        } else if (id == "RepresentationID") {
            out += r.id;
        } else if (id == "Bandwidth" || id == "Number" || id == "Time") {
            const int64_t value = id == "Bandwidth" ? r.bandwidth : id == "Number" ? number : time;
            std::snprintf(number_text, sizeof number_text, format.c_str(), value);
            out += number_text;
        } else {
            out += pattern.substr(open, close - open + 1);
        }
        at = close + 1;
    }
    return out;
}

StreamItem dash_item(StreamItem::Kind kind, const std::string &base, const std::string &named,
                     const std::string &range)
{
    StreamItem item;
    item.kind = kind;
    item.named = named.empty() ? base : named;
    item.url = named.empty() ? base : resolve_url(base, named);
    if (!range.empty()) {
        const long long first = std::atoll(range.c_str());
        const size_t dash = range.find('-');
        const long long last =
            dash == std::string::npos ? -1 : std::atoll(range.c_str() + dash + 1);
        if (last >= first) {
            item.offset = first;
            item.length = last - first + 1;
        }
    }
    item.id = (item.url.empty() ? item.named : item.url) + "@" + std::to_string(item.offset) + "+"
              + std::to_string(item.length);
    return item;
}

StreamTrack dash_track(const Manifest &m, const Representation &r, bool live, std::string *problem)
{
    StreamTrack track;
    track.form = StreamTrack::Fragments;
    track.video = r.video;
    track.audio = r.audio;
    Template t;
    for (const xmlNode *level : {r.node, r.set, m.period}) {
        if (const xmlNode *found = child(level, "SegmentTemplate"))
            t.levels.push_back(found);
    }
    const xmlNode *list = child(r.node, "SegmentList");
    if (!list)
        list = child(r.set, "SegmentList");
    if (!t.levels.empty()) {
        const int64_t timescale =
            std::max<int64_t>(1, std::atoll(t.attribute("timescale").c_str()));
        const std::string start = t.attribute("startNumber");
        const int64_t startNumber = start.empty() ? 1 : std::atoll(start.c_str());
        const std::string init = t.attribute("initialization");
        const std::string media = t.attribute("media");
        if (!init.empty())
            track.items.push_back(
                dash_item(StreamItem::Init, r.base, expand(init, r, startNumber, 0), ""));
        if (media.empty()) {
            *problem = "a segment template without its media";
            return track;
        }
        auto addMedia = [&](int64_t number, int64_t time, double seconds) {
            StreamItem item =
                dash_item(StreamItem::Media, r.base, expand(media, r, number, time), "");
            item.duration = seconds;
            track.items.push_back(item);
            track.length += seconds;
        };
        if (const xmlNode *timeline = t.timeline()) {
            int64_t time = 0;
            int64_t number = startNumber;
            const int64_t end = int64_t(std::llround(m.periodSeconds * double(timescale)));
            const auto parts = children(timeline, "S");
            for (size_t i = 0; i < parts.size() && track.items.size() < kMaxItems; ++i) {
                const std::string tText = xml_attribute(parts[i], "t");
                if (!tText.empty())
                    time = std::atoll(tText.c_str());
                const int64_t d = std::atoll(xml_attribute(parts[i], "d").c_str());
                int64_t repeat = std::atoll(xml_attribute(parts[i], "r").c_str());
                if (d <= 0) {
                    *problem = "a segment timeline without durations";
                    return track;
                }
                if (repeat < 0) {
                    // Up to the next element's start, or the period's end.
                    const std::string next =
                        i + 1 < parts.size() ? xml_attribute(parts[i + 1], "t") : std::string();
                    const int64_t until = !next.empty() ? std::atoll(next.c_str()) : end;
                    repeat = until > time ? (until - time + d - 1) / d - 1 : 0;
                }
                for (int64_t k = 0; k <= repeat && track.items.size() < kMaxItems; ++k) {
                    addMedia(number++, time, double(d) / double(timescale));
                    time += d;
                }
            }
        } else {
            const int64_t d = std::atoll(t.attribute("duration").c_str());
            if (live) {
                *problem = "a live manifest without a segment timeline";
                return track;
            }
            if (d <= 0 || m.periodSeconds <= 0) {
                *problem = "a segment template without a duration";
                return track;
            }
            const double seconds = double(d) / double(timescale);
            const int64_t count = int64_t(std::ceil(m.periodSeconds / seconds - 1e-6));
            for (int64_t k = 0; k < count && track.items.size() < kMaxItems; ++k)
                addMedia(startNumber + k, k * d,
                         std::min(seconds, m.periodSeconds - double(k) * seconds));
        }
    } else if (list) {
        const int64_t timescale =
            std::max<int64_t>(1, std::atoll(xml_attribute(list, "timescale").c_str()));
        const double seconds =
            double(std::atoll(xml_attribute(list, "duration").c_str())) / double(timescale);
        if (const xmlNode *init = child(list, "Initialization"))
            track.items.push_back(dash_item(StreamItem::Init, r.base,
                                            xml_attribute(init, "sourceURL"),
                                            xml_attribute(init, "range")));
        for (const xmlNode *segment : children(list, "SegmentURL")) {
            StreamItem item = dash_item(StreamItem::Media, r.base, xml_attribute(segment, "media"),
                                        xml_attribute(segment, "mediaRange"));
            item.duration = seconds;
            track.length += seconds;
            track.items.push_back(item);
        }
    } else {
        // A whole file (SegmentBase or nothing): fetched as one.
        StreamItem item = dash_item(StreamItem::Media, r.base, "", "");
        item.duration = m.periodSeconds;
        track.length = m.periodSeconds;
        track.items.push_back(item);
    }
    if (track.items.empty())
        *problem = "a representation without segments";
    return track;
}

struct Text
{
    int code = 0;
    std::string body;
    std::string url;
};

Text fetch_text(const std::string &url, const std::atomic<bool> &cancel)
{
    Fetch f;
    f.url = url;
    f.cancel = &cancel;
    f.bodyLimit = [](const Fetch &) { return kMaxPlaylist; };
    fetch(f);
    Text t;
    t.code = f.curlCode != CURLE_OK ? f.curlCode : f.status >= 300 ? int(f.status) : 0;
    t.body = f.body;
    t.url = f.effectiveUrl.empty() ? url : f.effectiveUrl;
    if (t.code != 0)
        log_line("playlist %s: code %d", loggable_address(url).c_str(), t.code);
    return t;
}

std::string fingerprint_of(const std::vector<StreamTrack> &tracks)
{
    // FNV-1a over the shape of the plan.
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const std::string &text) {
        for (const unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ULL;
    };
    for (const StreamTrack &t : tracks) {
        mix("track" + std::to_string(t.form) + std::to_string(t.video) + std::to_string(t.audio)
            + std::to_string(t.items.size()));
        for (const StreamItem &item : t.items)
            mix(std::to_string(item.kind) + ":" + std::to_string(std::llround(item.duration * 1000))
                + ":" + std::to_string(item.offset) + ":" + std::to_string(item.length) + ":"
                + last_path_segment(item.url));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A live track starts this many segments before its live edge, as players do.
constexpr size_t kLiveStart = 3;

// Of a live track, the last few segments and the keys and maps they use.
void keep_live_edge(StreamTrack &track)
{
    size_t media = 0;
    for (const StreamItem &item : track.items)
        media += item.kind == StreamItem::Media ? 1 : 0;
    if (media <= kLiveStart)
        return;
    size_t skip = media - kLiveStart;
    std::vector<StreamItem> kept;
    for (const StreamItem &item : track.items) {
        if (item.kind == StreamItem::Media && skip > 0) {
            --skip;
            continue;
        }
        kept.push_back(item);
    }
    // Keys and maps only where a kept segment names them (a fragment track keeps its
    // initialisation segment).
    std::vector<StreamItem> used;
    for (const StreamItem &item : kept) {
        bool named = item.kind == StreamItem::Media || track.form != StreamTrack::Hls;
        const std::string mark = "\x1F" + item.id + "\x1F";
        for (const StreamItem &m : kept)
            named = named || m.keyLine.find(mark) != std::string::npos
                    || m.mapLine.find(mark) != std::string::npos;
        if (named)
            used.push_back(item);
    }
    track.items = used;
    track.length = 0;
    for (const StreamItem &item : track.items)
        track.length += item.duration;
}

// The track of a media playlist text; false (with the plan's code) when it cannot be one.
bool hls_track(const Text &text, bool video, bool audio, StreamPlan &plan, StreamTrack *track)
{
    if (!is_hls(text.body)) {
        plan.code = kNotDownloaded;
        plan.problem = "a variant that is no media playlist";
        return false;
    }
    bool live = false;
    std::string problem;
    *track = read_hls_media(text.body, text.url, &live, &problem);
    if (!problem.empty() || track->items.empty()) {
        plan.code = kNotDownloaded;
        plan.problem = !problem.empty() ? problem : "an empty playlist";
        return false;
    }
    track->video = video;
    track->audio = audio;
    if (live) {
        keep_live_edge(*track);
        plan.live = true;
        const double every = track->targetDuration > 0 ? track->targetDuration : 2;
        plan.reloadSeconds = plan.reloadSeconds > 0 ? std::min(plan.reloadSeconds, every) : every;
    }
    return true;
}

// The tracks of one playlist or manifest address.
void plan_address(const std::string &url, int quality, bool music, bool soundOnly,
                  const std::atomic<bool> &cancel, StreamPlan &plan)
{
    const Text main = fetch_text(url, cancel);
    if (main.code != 0) {
        plan.code = main.code;
        return;
    }
    StreamInfo info;
    Manifest manifest;
    if (is_dash(main.body))
        read_manifest(main.body, main.url, manifest, info);
    else
        info = read_stream_info(main.body, main.url);
    if (info.type == StreamInfo::None || !info.problem.empty()) {
        plan.code = kNotDownloaded;
        plan.problem =
            info.type == StreamInfo::None ? "no HLS playlist or DASH manifest" : info.problem;
        return;
    }
    auto addHls = [&](const std::string &address, bool video, bool audio) {
        const Text text = address == main.url ? main : fetch_text(address, cancel);
        if (text.code != 0) {
            plan.code = text.code;
            return false;
        }
        StreamTrack track;
        if (!hls_track(text, video, audio, plan, &track))
            return false;
        plan.length = std::max(plan.length, track.length);
        plan.tracks.push_back(std::move(track));
        return true;
    };
    if (info.type == StreamInfo::HlsMedia) {
        addHls(main.url, !soundOnly, true);
        return;
    }
    if (info.type == StreamInfo::HlsMaster) {
        const int index = pick_choice(info.choices, quality, music);
        const StreamChoice &c = info.choices[size_t(index)];
        log_line("playlist %s: variant %d of %zu (%d lines)", loggable_address(url).c_str(),
                 index + 1, info.choices.size(), c.height);
        if (music && !c.audioUrl.empty()) {
            addHls(c.audioUrl, false, true);
        } else if (addHls(c.url, c.video && !soundOnly, c.audioUrl.empty() && c.audio)
                   && !c.audioUrl.empty()) {
            addHls(c.audioUrl, false, true);
        }
        return;
    }
    // DASH: the picture by quality and the best sound (or the sound alone).
    int video = -1, audio = -1;
    std::vector<StreamChoice> pictures;
    std::vector<size_t> pictureIndex;
    for (size_t i = 0; i < manifest.representations.size(); ++i) {
        const Representation &r = manifest.representations[i];
        if (r.video) {
            pictures.push_back(info.choices[i]);
            pictureIndex.push_back(i);
        } else if (audio < 0 || r.bandwidth > manifest.representations[size_t(audio)].bandwidth) {
            audio = int(i);
        }
    }
    if (!music && !soundOnly && !pictures.empty()) {
        const int picked = pick_choice(pictures, quality, false);
        video = int(pictureIndex[size_t(picked)]);
    }
    if (audio < 0 && (music || soundOnly) && !pictures.empty()) {
        // The sound comes with the picture only: the lightest of those.
        const int picked = pick_choice(pictures, 0, true);
        audio = int(pictureIndex[size_t(picked)]);
    }
    if (info.live) {
        plan.live = true;
        const double every = manifest.updateSeconds > 0 ? manifest.updateSeconds : 2;
        plan.reloadSeconds = plan.reloadSeconds > 0 ? std::min(plan.reloadSeconds, every) : every;
    }
    for (const int index : {video, audio}) {
        if (index < 0)
            continue;
        std::string problem;
        const Representation &r = manifest.representations[size_t(index)];
        StreamTrack track = dash_track(manifest, r, info.live, &problem);
        if (!problem.empty()) {
            plan.code = kNotDownloaded;
            plan.problem = problem;
            return;
        }
        if (info.live)
            keep_live_edge(track);
        if (index == audio && index != video)
            track.video = false;
        track.source = main.url;
        track.representation = r.id;
        plan.length = std::max(plan.length, track.length);
        plan.tracks.push_back(std::move(track));
    }
    if (video >= 0 || audio >= 0)
        log_line("manifest %s: representation %s%s%s", loggable_address(url).c_str(),
                 video >= 0 ? manifest.representations[size_t(video)].id.c_str() : "",
                 video >= 0 && audio >= 0 ? " and " : "",
                 audio >= 0 && audio != video ? manifest.representations[size_t(audio)].id.c_str()
                                              : "");
}

// Adds the items of `fresh` that `track` does not have; a gap in the segments' sequence is a
// discontinuity.
void merge_track(StreamTrack &track, StreamTrack fresh)
{
    std::map<std::string, bool> known;
    int64_t lastSequence = -1;
    for (const StreamItem &item : track.items) {
        known[item.id] = true;
        if (item.kind == StreamItem::Media)
            lastSequence = std::max(lastSequence, item.sequence);
    }
    bool first = true;
    for (StreamItem &item : fresh.items) {
        if (known[item.id]
            || (item.kind == StreamItem::Media && item.sequence >= 0
                && item.sequence <= lastSequence))
            continue;
        if (item.kind == StreamItem::Media) {
            if (first && lastSequence >= 0 && item.sequence > lastSequence + 1)
                item.discontinuity = true;
            first = false;
            track.length += item.duration;
        }
        track.items.push_back(std::move(item));
    }
}

} // namespace

int reload_stream(StreamPlan &plan, const std::atomic<bool> &cancel)
{
    bool stillLive = false;
    for (StreamTrack &track : plan.tracks) {
        const Text text = fetch_text(track.source, cancel);
        if (text.code != 0)
            return text.code;
        if (track.form == StreamTrack::Hls) {
            bool live = false;
            std::string problem;
            StreamTrack fresh = read_hls_media(text.body, text.url, &live, &problem);
            if (!problem.empty())
                return kNotDownloaded;
            merge_track(track, std::move(fresh));
            stillLive = stillLive || live;
            continue;
        }
        StreamInfo info;
        Manifest manifest;
        if (!read_manifest(text.body, text.url, manifest, info))
            return kNotDownloaded;
        for (const Representation &r : manifest.representations) {
            if (r.id != track.representation)
                continue;
            std::string problem;
            StreamTrack fresh = dash_track(manifest, r, info.live, &problem);
            if (!problem.empty())
                return kNotDownloaded;
            merge_track(track, std::move(fresh));
        }
        stillLive = stillLive || info.live;
    }
    plan.live = stillLive;
    plan.length = 0;
    for (const StreamTrack &track : plan.tracks)
        plan.length = std::max(plan.length, track.length);
    return 0;
}

StreamInfo read_stream_info(const std::string &text, const std::string &url)
{
    if (is_dash(text)) {
        StreamInfo info;
        Manifest manifest;
        read_manifest(text, url, manifest, info);
        return info;
    }
    if (!is_hls(text))
        return StreamInfo();
    if (text.find("#EXT-X-STREAM-INF") != std::string::npos)
        return read_hls_master(text, url);
    StreamInfo info;
    info.type = StreamInfo::HlsMedia;
    std::string problem;
    const StreamTrack track = read_hls_media(text, url, &info.live, &problem);
    info.problem = problem;
    info.length = track.length;
    StreamChoice c;
    c.url = url;
    info.choices.push_back(c);
    return info;
}

int pick_choice(const std::vector<StreamChoice> &choices, int quality, bool music)
{
    int best = -1;
    if (music) {
        for (size_t i = 0; i < choices.size(); ++i) {
            const StreamChoice &c = choices[i];
            if (c.audio && !c.video && (best < 0 || c.bandwidth > choices[size_t(best)].bandwidth))
                best = int(i);
        }
        if (best >= 0)
            return best;
        for (size_t i = 0; i < choices.size(); ++i) {
            if (best < 0 || choices[i].bandwidth < choices[size_t(best)].bandwidth)
                best = int(i);
        }
        return best;
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        const StreamChoice &c = choices[i];
        if (best < 0) {
            best = int(i);
            continue;
        }
        const StreamChoice &b = choices[size_t(best)];
        const bool under = quality <= 0 || c.height <= quality;
        const bool bestUnder = quality <= 0 || b.height <= quality;
        bool better;
        if (under != bestUnder)
            better = under;
        else if (c.height != b.height)
            better = under ? c.height > b.height : c.height < b.height;
        else
            better = c.bandwidth > b.bandwidth;
        if (better)
            best = int(i);
    }
    return best;
}

StreamPlan plan_stream(const std::string &url, const std::string &audioUrl, int quality, bool music,
                       const std::atomic<bool> &cancel)
{
    StreamPlan plan;
    plan_address(url, quality, music, false, cancel, plan);
    if (plan.code == 0 && !audioUrl.empty() && !music)
        plan_address(audioUrl, 0, true, true, cancel, plan);
    if (plan.code != 0)
        return plan;
    for (const StreamTrack &track : plan.tracks) {
        for (size_t i = 0; i < track.items.size(); ++i) {
            if (track.items[i].url.empty()) {
                plan.code = CURLE_UNSUPPORTED_PROTOCOL;
                plan.problem = "file " + std::to_string(i + 1) + " (" + track.items[i].named
                               + ") is no web address";
                return plan;
            }
        }
    }
    // A live stream is never taken up again from what an earlier run fetched.
    plan.fingerprint =
        plan.live
            ? "live-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())
            : fingerprint_of(plan.tracks);
    return plan;
}

} // namespace omu
