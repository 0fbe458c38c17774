/*
 * Converts between UTF-8 and code page 932 with one iconv pass into a buffer sized up front.
 */
#include "platform/core/TextCodec.h"

#include <iconv.h>

#include <cerrno>

namespace core {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // The output gets four bytes per input byte plus four; for 10 input bytes that is 44, and the
    // unused tail is cut off afterwards.
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    std::size_t rc = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    ::iconv_close(cd);
    // Any stop before the end of the input gives nullopt, whether from an unmappable or from an
    // incomplete sequence.
    if (rc == static_cast<std::size_t>(-1) || srcLeft != 0) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
    return Convert("UTF-8", "CP932", bytes);
}
std::optional<std::string> Utf8ToCp932(std::string_view text) {
    return Convert("CP932", "UTF-8", text);
}

}  // namespace core
