#include "platform/core/LhaLibrary.h"

#include <liblhasa-1.0/lhasa.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <array>

#include "platform/core/File.h"

namespace core {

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

enum Failure { kBadName = 1, kNoArchive, kNoMember, kNotAFile, kTooLong, kBroken };

template <class F>
bool Bind(const SharedLibrary& library, const char* name, F& target) {
    target = reinterpret_cast<F>(library.Symbol(name));
    return target != nullptr;
}

bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool SameNoCase(const char* a, const std::string& b) {
    return a && std::strlen(a) == b.size() && ::strncasecmp(a, b.c_str(), b.size()) == 0;
}

// CRC-16 of the LHA format (polynomial 0x8005, reflected, start 0).
std::uint16_t Crc16(std::uint16_t crc, const unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return static_cast<std::uint16_t>(crc);
}

int ReadFd(void* handle, void* buf, size_t size) {
    int fd = *static_cast<int*>(handle);
    for (;;) {
        ssize_t n = ::read(fd, buf, size);
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : static_cast<int>(n);
    }
}

// The archive's input stream and reader, freed in the right order.
class Reader {
  public:
    Reader(const LhaApi& api, int fd) : m_Api(api), m_Fd(fd) {
        static const LHAInputStreamType kType{ReadFd, nullptr, nullptr};
        m_Stream = m_Api.streamNew(&kType, &m_Fd);
        if (m_Stream) m_Reader = m_Api.readerNew(m_Stream);
        if (m_Reader) m_Api.setDirPolicy(m_Reader, LHA_READER_DIR_PLAIN);
    }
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
    int m_Fd;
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
    std::array<unsigned char, 65536> buf{};
    std::uint64_t total = 0;
    std::uint16_t crc = 0;
    while (std::size_t n = reader.Read(buf.data(), buf.size())) {
        total += n;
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
    File dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!dir.IsOpen()) return SysError("open " + folder, errno);
    File in = File::OpenRead(archive);
    if (!in.IsOpen()) return SysError("open " + archive, errno);
    Reader reader(*m_Api, in.Fd());
    if (!reader.IsOpen()) return {kNoArchive, "not an archive: " + archive};
    const LHAFileHeader* header = nullptr;
    while ((header = reader.Next()) && !SameNoCase(header->filename, member)) {
    }
    if (!header) return {kNoMember, member + " not in " + archive};
    if (!IsPlainFileEntry(*header)) return {kNotAFile, member + " is not a plain file entry"};
    if (header->length > kMaxMemberLength) return {kTooLong, member + " is too long"};
    File out = File::CreateAt(dir.Fd(), member);
    if (!out.IsOpen()) return SysError("create " + member, errno);
    if (Unpack(reader, *header, out)) return {};
    out.Close();
    ::unlinkat(dir.Fd(), member.c_str(), 0);
    return {kBroken, member + " is damaged in " + archive};
}

}  // namespace core
