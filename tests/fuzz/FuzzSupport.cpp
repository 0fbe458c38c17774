/*
 * Keeps one Folders value per process, made by a function-local static on the first call of any
 * helper. It holds a temporary root with work/ and tmp/, points TMPDIR at tmp/ and keeps the LHA
 * library loaded. WorkFolder, FreshFolder and WriteWorkFile all place their paths under work/, and
 * Require prints to stderr and aborts.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/LhaLibrary.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace fuzz {
namespace {

struct Folders {
    // Held for the whole run so that the file operation objects' own loads of the library do not
    // map and unmap it for every input, which would cost far more than the work fuzzed.
    std::unique_ptr<core::LhaLibrary> lha = core::LhaLibrary::Load();
    testing_support::TempDir root;
    std::string work = root.File("work");
    std::string tmp = root.File("tmp");

    // Members are made in declaration order, so root and both paths exist before this body creates
    // the folders and points TMPDIR at tmp/.
    Folders() {
        std::filesystem::create_directory(work);
        std::filesystem::create_directory(tmp);
        ::setenv("TMPDIR", tmp.c_str(), 1);
    }
};

const Folders& TheFolders() {
    static const Folders folders;
    return folders;
}

}  // namespace

const std::string& WorkFolder() {
    return TheFolders().work;
}
const std::string& TempRoot() {
    return TheFolders().tmp;
}

std::string FreshFolder(const std::string& name) {
    const std::string path = WorkFolder() + "/" + name;
    // Removes anything an earlier input left before the folder is made again.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::string WriteWorkFile(const std::string& relativePath, std::string_view bytes) {
    const std::string path = WorkFolder() + "/" + relativePath;
    // fclose runs on every way out; a failed open or a short write aborts through Require.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    Require(out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size(),
            "the input could not be written to the work folder");
    return path;
}

CIniSetting Settings(int language) {
    CIniSetting settings = testing_support::TestSettings();
    settings.SelectLanguage(language);
    return settings;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: broken: %s\n", what);
    std::abort();
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
