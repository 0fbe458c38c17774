// File.h: an open file descriptor, owned and closed with the object, with the positioned
// reads and whole writes that the trace import uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class File {
  public:
    File() = default;
    explicit File(int fd) : m_Fd(fd) {}
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens path for reading; not open when that fails (errno tells why).
    static File OpenRead(const std::string& path);
    // Creates name inside the folder dirFd for reading and writing, mode 0600; fails when
    // anything of that name exists already, a link included.
    static File CreateAt(int dirFd, const std::string& name);

    bool IsOpen() const { return m_Fd >= 0; }
    int Fd() const { return m_Fd; }
    void Close();

    // Reads up to size bytes from offset; fewer at the end of the file or on an error.
    std::size_t ReadAt(std::uint64_t offset, void* buf, std::size_t size) const;
    // Appends at the current position; false when not everything was written.
    bool Write(std::string_view bytes) const;
    // The length of the file; 0 when it cannot be told.
    std::uint64_t Size() const;

  private:
    int m_Fd = -1;
};

}  // namespace core
