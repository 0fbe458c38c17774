/*
 * Loads liblhasa at run time, binds its reader entry points into LhaApi and extracts one member.
 * Extract opens the archive and creates the target; ExtractRange wraps the byte range in an
 * ArchiveStream and walks the headers to the member; Unpack copies the data while checking length
 * and CRC. When Extract fails, it removes the file it created.
 */
#include "platform/core/LhaLibrary.h"

#include <liblhasa-1.0/lhasa.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <vector>

#include "platform/core/ArchiveStream.h"
#include "platform/core/Crc16.h"

namespace core {

// Each entry point is typed by the library's own declaration, so calls through it are checked
// against the header's signatures; all stay null until Bind sets them.
struct LhaApi {
    decltype(&lha_input_stream_new) streamNew = nullptr;
    decltype(&lha_input_stream_free) streamFree = nullptr;
    decltype(&lha_reader_new) readerNew = nullptr;
    decltype(&lha_reader_free) readerFree = nullptr;
    decltype(&lha_reader_set_dir_policy) setDirPolicy = nullptr;
    decltype(&lha_reader_next_file) nextFile = nullptr;
    decltype(&lha_reader_read) read = nullptr;
};

namespace {

// Numbered from 1 so that code 0 stays free for success.
enum Failure { kBadName = 1, kNoArchive, kNoMember, kNotAFile, kTooLong, kBroken };

template <class F>
bool Bind(const SharedLibrary& library, const char* name, F& target) {
    target = reinterpret_cast<F>(library.Symbol(name));
    return target != nullptr;
}

bool IsPlainName(const std::string& name) {
    // A name is refused when it is empty, longer than 255 bytes, or holds "..", a control
    // character, a slash, a backslash or a colon, so it can only name a file directly in the
    // target folder.
    if (name.empty() || name.size() > 255 || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool SameNoCase(const char* a, const std::string& b) {
    // The length check comes first because strncasecmp compares only b.size() bytes. Without it, a
    // longer stored name with b as its prefix, such as "TRACE.DAT1" for "trace.dat", would count
    // as a match.
    return a && std::strlen(a) == b.size() && ::strncasecmp(a, b.c_str(), b.size()) == 0;
}

// The library's callbacks on our stream. Its own skip would read until a read fails, and it
// takes a read of 0 bytes at the end of a file as success, so a skip past the end has to fail here.
int StreamRead(void* handle, void* buf, size_t size) {
    return static_cast<ArchiveStream*>(handle)->Read(buf, size);
}

int StreamSkip(void* handle, size_t bytes) {
    return static_cast<ArchiveStream*>(handle)->Skip(bytes) ? 1 : 0;
}

// The archive's input stream and reader, freed in the right order.
class Reader {
  public:
    Reader(const LhaApi& api, ArchiveStream& stream) : m_Api(api) {
        // The stream handle is the caller's ArchiveStream, which must outlive this Reader; the
        // library calls back into it through StreamRead and StreamSkip.
        static const LHAInputStreamType kType{StreamRead, StreamSkip, nullptr};
        m_Stream = m_Api.streamNew(&kType, &stream);
        if (m_Stream) m_Reader = m_Api.readerNew(m_Stream);
        if (m_Reader) m_Api.setDirPolicy(m_Reader, LHA_READER_DIR_PLAIN);
    }
    // The reader is freed before the input stream it reads from.
    ~Reader() {
        if (m_Reader) m_Api.readerFree(m_Reader);
        if (m_Stream) m_Api.streamFree(m_Stream);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool IsOpen() const { return m_Reader != nullptr; }
    LHAFileHeader* Next() { return m_Api.nextFile(m_Reader); }
    std::size_t Read(void* buf, std::size_t size) { return m_Api.read(m_Reader, buf, size); }

  private:
    const LhaApi& m_Api;
    LHAInputStream* m_Stream = nullptr;
    LHAReader* m_Reader = nullptr;
};

// liblhasa strips ".." and leading slashes from stored names but leaves the path set (empty)
// when there was any folder part; only an entry without one is a plain member.
bool IsPlainFileEntry(const LHAFileHeader& header) {
    return !header.symlink_target && !header.path &&
           std::strcmp(header.compress_method, LHA_COMPRESS_TYPE_DIR) != 0;
}

// Unpacks the current member into out; false when its data is short, long or damaged.
bool Unpack(Reader& reader, const LHAFileHeader& header, const File& out) {
    std::vector<unsigned char> buf(64 * 1024);
    std::uint64_t total = 0;
    std::uint16_t crc = 0;
    // reader.Read returns 0 at the end of the member's data or on a decoding error; the length and
    // CRC checks below tell the two apart.
    while (std::size_t n = reader.Read(buf.data(), buf.size())) {
        total += n;
        // Stopping as soon as the count passes the header's length keeps a member that decodes to
        // more than it declares from being written any further.
        if (total > header.length) return false;
        crc = Crc16(crc, buf.data(), n);
        if (!out.Write({reinterpret_cast<const char*>(buf.data()), n})) return false;
    }
    return total == header.length && crc == header.crc;
}

}  // namespace

LhaLibrary::LhaLibrary(std::unique_ptr<SharedLibrary> library, std::unique_ptr<LhaApi> api)
    : m_Library(std::move(library)), m_Api(std::move(api)) {}

LhaLibrary::~LhaLibrary() = default;

std::unique_ptr<LhaLibrary> LhaLibrary::Load(const std::string& soname) {
    auto library = SharedLibrary::Load(soname);
    if (!library) return nullptr;
    auto api = std::make_unique<LhaApi>();
    // The && chain stops at the first missing symbol, and the library object is then dropped with
    // the null result.
    const bool bound = Bind(*library, "lha_input_stream_new", api->streamNew) &&
                       Bind(*library, "lha_input_stream_free", api->streamFree) &&
                       Bind(*library, "lha_reader_new", api->readerNew) &&
                       Bind(*library, "lha_reader_free", api->readerFree) &&
                       Bind(*library, "lha_reader_set_dir_policy", api->setDirPolicy) &&
                       Bind(*library, "lha_reader_next_file", api->nextFile) &&
                       Bind(*library, "lha_reader_read", api->read);
    if (!bound) return nullptr;
    return std::unique_ptr<LhaLibrary>(new LhaLibrary(std::move(library), std::move(api)));
}

bool LhaLibrary::IsPresent(const std::string& soname) {
    return Load(soname) != nullptr;
}

Status LhaLibrary::Extract(const std::string& archive, const std::string& member,
                           const std::string& folder) const {
    if (!IsPlainName(member)) return {kBadName, "refused member name " + member};
    // The folder is opened once, with links refused. The member is then created, and on failure
    // removed, relative to that descriptor, so both steps refer to the same folder.
    File dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!dir.IsOpen()) return SysError("open " + folder, errno);
    File in = File::OpenRead(archive);
    if (!in.IsOpen()) return SysError("open " + archive, errno);
    File out = File::CreateAt(dir.Fd(), member);
    if (!out.IsOpen()) return SysError("create " + member, errno);
    Status status = ExtractRange(in, 0, in.Size(), member, out);
    if (status.ok()) return status;
    out.Close();
    ::unlinkat(dir.Fd(), member.c_str(), 0);
    status.detail += " in " + archive;
    return status;
}

Status LhaLibrary::ExtractRange(const File& file, std::uint64_t offset, std::uint64_t size,
                                const std::string& member, const File& out) const {
    if (!IsPlainName(member)) return {kBadName, "refused member name " + member};
    ArchiveStream stream(file, offset, size);
    Reader reader(*m_Api, stream);
    if (!reader.IsOpen()) return {kNoArchive, "not an archive"};
    const LHAFileHeader* header = nullptr;
    // Headers are walked in order until a case-blind name match; a null header ends the walk at
    // the archive's end or on a read error.
    while ((header = reader.Next()) && !SameNoCase(header->filename, member)) {
    }
    if (!header) return {kNoMember, member + " not found"};
    if (!IsPlainFileEntry(*header)) return {kNotAFile, member + " is not a plain file entry"};
    // The declared length is checked before any data is unpacked.
    if (header->length > kMaxMemberLength) return {kTooLong, member + " is too long"};
    if (!Unpack(reader, *header, out)) return {kBroken, member + " is damaged"};
    return {};
}

}  // namespace core
