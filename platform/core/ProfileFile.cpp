/*
 * Reads an INI-style settings file into memory once and answers key lookups from that text. Load
 * refuses anything but a regular file within kMaxBytes. Get scans the lines for the first section
 * with the given name and the first matching key in it, ignoring case, trimming blanks and
 * dropping one pair of matching quotes.
 */
#include "platform/core/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace core {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Splits at LF, CR LF or a lone CR.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (!f(text.substr(start, end - start))) return;
        start = end + 1;
        // For "a\r\nb" the line "a" ends at index 1, and start moves to 2 and then past the '\n'
        // to 3, so CR LF counts as one break. A lone CR or LF moves start by one, and "a\n\nb"
        // gives an empty line in between.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
}

// A value in matching quotes loses them, as the system's reader does.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

Status ProfileFile::Load(const std::string& path) {
    m_Text.clear();
    // O_NONBLOCK keeps the open of a FIFO with this name from waiting for a writer; the S_ISREG
    // check below then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return SysError("open " + path, errno);
    struct stat st {};
    Status result;
    if (::fstat(fd, &st) != 0) {
        result = SysError("stat " + path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        result = Status{EINVAL, path + ": not a regular file"};
    } else if (static_cast<std::size_t>(st.st_size) > kMaxBytes) {
        result = Status{EFBIG, path + ": too large for a settings file"};
    } else {
        std::string text(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A file that shrinks while being read keeps only the bytes that arrived.
        text.resize(got);
        m_Text = std::move(text);
    }
    ::close(fd);
    return result;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::size_t bufferSize) const {
    if (bufferSize == 0) return {};
    bool inSection = false;
    bool seenSection = false;
    std::string value;
    bool found = false;
    ForEachLine(m_Text, [&](std::string_view raw) {
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';') return true;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            // Only the first section of a name is read, as with the system's reader.
            if (inSection) return false;
            // A header after the wanted section has already ended the scan above; here a section
            // counts only if no earlier section matched.
            inSection = !seenSection && SameNoCase(name, section);
            seenSection = seenSection || inSection;
            return true;
        }
        if (!inSection) return true;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return true;
        if (!SameNoCase(Trim(line.substr(0, eq)), key)) return true;
        // The value is everything after the first '=', so "path = a=b" gives "a=b".
        value = std::string(Unquote(Trim(line.substr(eq + 1))));
        found = true;
        return false;
    });
    if (!found) return {};
    value.resize(std::min(value.size(), value.find('\0')));  // a C buffer ends at the first NUL
    // At most bufferSize - 1 characters are kept, leaving room for a C terminator: with bufferSize
    // 4, "hello" becomes "hel".
    if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return value;
}

}  // namespace core
