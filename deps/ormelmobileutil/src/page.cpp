#include "page.h"

#include "http.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace omu {

namespace {

std::string attribute(const GumboElement &element, const char *name)
{
    const GumboAttribute *a = gumbo_get_attribute(&element.attributes, name);
    return a && a->value ? a->value : std::string();
}

std::string collapse_blanks(const std::string &text)
{
    std::istringstream words(text);
    std::string word, out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

void text_of(const GumboNode *node, std::string &out)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
        out += node->v.text.text;
    } else if (node->type == GUMBO_NODE_ELEMENT) {
        const GumboVector &children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            text_of(static_cast<const GumboNode *>(children.data[i]), out);
    }
}

bool has_token(const std::string &list, const std::string &token)
{
    std::istringstream tokens(to_lower(list));
    std::string t;
    while (tokens >> t) {
        if (t == token)
            return true;
    }
    return false;
}

class Reader
{
public:
    Reader(PageMedia &media, const std::string &pageUrl)
        : m_media(media)
        , m_pageUrl(pageUrl)
    {
    }

    // In document order, without recursion: a page may nest deeper than a thread's stack.
    void walk(const GumboNode *root)
    {
        std::vector<std::pair<const GumboNode *, GumboTag>> stack {{root, GUMBO_TAG_UNKNOWN}};
        while (!stack.empty()) {
            const auto [node, mediaParent] = stack.back();
            stack.pop_back();
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
                continue;
            const GumboTag parent = visit(node, mediaParent);
            const GumboVector &children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                stack.emplace_back(static_cast<const GumboNode *>(children.data[i - 1]), parent);
        }
    }

    void finish()
    {
        for (const std::string &url : m_ogVideos)
            add(m_media.videos, url);
        for (const std::string &url : m_ogAudios)
            add(m_media.audios, url);
        m_media.title = collapse_blanks(m_ogTitle.empty() ? m_title : m_ogTitle);
    }

private:
    // Takes in one element; answers the media element its children belong to.
    GumboTag visit(const GumboNode *node, GumboTag mediaParent)
    {
        const GumboElement &e = node->v.element;
        GumboTag parent = mediaParent;
        switch (e.tag) {
        case GUMBO_TAG_VIDEO:
        case GUMBO_TAG_AUDIO:
            parent = e.tag;
            addMedia(e.tag, attribute(e, "src"));
            if (e.tag == GUMBO_TAG_VIDEO && m_media.poster.empty())
                m_media.poster = resolve_url(m_pageUrl, attribute(e, "poster"));
            break;
        case GUMBO_TAG_SOURCE:
            if (mediaParent == GUMBO_TAG_VIDEO || mediaParent == GUMBO_TAG_AUDIO)
                addMedia(mediaParent, attribute(e, "src"));
            break;
        case GUMBO_TAG_TRACK: {
            const std::string kind = to_lower(attribute(e, "kind"));
            const std::string src = resolve_url(m_pageUrl, attribute(e, "src"));
            if ((kind.empty() || kind == "subtitles" || kind == "captions") && !src.empty())
                m_media.tracks.push_back(
                    {src, attribute(e, "srclang"),
                     gumbo_get_attribute(&e.attributes, "default") != nullptr});
            break;
        }
        case GUMBO_TAG_META:
            readMeta(e);
            break;
        case GUMBO_TAG_TITLE:
            if (m_title.empty() && e.tag_namespace == GUMBO_NAMESPACE_HTML)
                text_of(node, m_title);
            break;
        case GUMBO_TAG_LINK:
            if (m_media.favicon.empty() && has_token(attribute(e, "rel"), "icon"))
                m_media.favicon = resolve_url(m_pageUrl, attribute(e, "href"));
            break;
        default:
            break;
        }
        return parent;
    }

    // The answer's own type decides what it is, a stream included.
    void addMedia(GumboTag tag, const std::string &src)
    {
        const std::string url = resolve_url(m_pageUrl, src);
        if (!url.empty())
            add(tag == GUMBO_TAG_VIDEO ? m_media.videos : m_media.audios, url);
    }

    void readMeta(const GumboElement &e)
    {
        std::string property = to_lower(attribute(e, "property"));
        if (property.empty())
            property = to_lower(attribute(e, "name"));
        const std::string content = attribute(e, "content");
        if (property == "og:title") {
            if (m_ogTitle.empty())
                m_ogTitle = content;
        } else if (property == "og:image" || property == "og:image:url"
                   || property == "og:image:secure_url") {
            if (m_media.image.empty())
                m_media.image = resolve_url(m_pageUrl, content);
        } else if (property == "og:video" || property == "og:video:url"
                   || property == "og:video:secure_url") {
            const std::string url = resolve_url(m_pageUrl, content);
            if (!url.empty())
                m_ogVideos.push_back(url);
        } else if (property == "og:audio" || property == "og:audio:url"
                   || property == "og:audio:secure_url") {
            const std::string url = resolve_url(m_pageUrl, content);
            if (!url.empty())
                m_ogAudios.push_back(url);
        }
    }

    static void add(std::vector<std::string> &list, const std::string &url)
    {
        if (!url.empty() && std::find(list.begin(), list.end(), url) == list.end())
            list.push_back(url);
    }

    PageMedia &m_media;
    const std::string &m_pageUrl;
    std::string m_title;
    std::string m_ogTitle;
    std::vector<std::string> m_ogVideos;
    std::vector<std::string> m_ogAudios;
};

} // namespace

PageMedia read_page(const std::string &html, const std::string &pageUrl)
{
    PageMedia media;
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    if (!output)
        return media;
    Reader reader(media, pageUrl);
    reader.walk(output->root);
    reader.finish();
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return media;
}

std::string pick_track(const std::vector<PageTrack> &tracks, const std::string &language)
{
    if (tracks.empty() || language.empty())
        return std::string();
    const std::string wanted = to_lower(language);
    if (wanted == "auto") {
        for (const PageTrack &t : tracks) {
            if (t.isDefault)
                return t.src;
        }
        return tracks.front().src;
    }
    // "en" also takes "en-US" and the other way round.
    const auto primary = [](const std::string &tag) {
        return to_lower(tag.substr(0, tag.find_first_of("-_")));
    };
    for (const PageTrack &t : tracks) {
        if (to_lower(t.language) == wanted)
            return t.src;
    }
    for (const PageTrack &t : tracks) {
        if (primary(t.language) == primary(wanted))
            return t.src;
    }
    return std::string();
}

} // namespace omu
