// Fuzz target: the settings file. Whatever the file holds, loading it ends with 1 and no
// message, or 0 and exactly one of the three messages; a loaded record holds only names the
// checks allow, and every offered name survives the file form of a unit type.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "settings/CIniSetting.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzz::Require;

// A name passes when it is non-empty, at most limit characters long, and only printable ASCII
// outside the nine listed characters. For example, "QLA" passes with limit 4, while "Q/A" and
// "QLAXY" fail. The range test comes first, so a zero byte never reaches strchr, where it would
// match the terminator.
bool IsAllowedName(const std::string& name, std::size_t limit) {
    if (name.empty() || name.size() > limit) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x20 && u <= 0x7E && !std::strchr("\"*/:<>?\\|", u);
    });
}

// Only the names of entries 1 to 4 and all six box names are checked against the character rules.
// The round trips below run on a copy per language, so loaded itself is not changed.
void CheckLoaded(const CIniSetting& loaded) {
    Require(loaded.m_ErrorCount == 0, "a loaded record has no problems counted");
    for (const std::string* name : {&loaded.m_CJ1, &loaded.m_CJ2, &loaded.m_CJ3, &loaded.m_CJ4, &loaded.m_CE1,
                                    &loaded.m_CE2, &loaded.m_CE3, &loaded.m_CE4})
        Require(IsAllowedName(*name, 6), "a model name of entries 1-4 has 1-6 allowed characters");
    for (const std::string* name :
         {&loaded.m_DJ1, &loaded.m_DJ2, &loaded.m_DJ3, &loaded.m_DJ4, &loaded.m_DJ5, &loaded.m_DJ6,
          &loaded.m_DE1, &loaded.m_DE2, &loaded.m_DE3, &loaded.m_DE4, &loaded.m_DE5, &loaded.m_DE6})
        Require(IsAllowedName(*name, 4), "a box name has 1-4 allowed characters");
    for (int language : {0, 1}) {
        CIniSetting s = loaded;
        s.SelectLanguage(language);
        const std::string* names[] = {&s.m_CTL1,       &s.m_CTL2,       &s.m_CTL3,       &s.m_CTL4,
                                      &s.m_CTL5,       &s.m_CTL6,       &s.m_CTL7,       &s.m_CTL8,
                                      &s.m_CTL9,       &s.m_DRIVE_BOX1, &s.m_DRIVE_BOX2, &s.m_DRIVE_BOX3,
                                      &s.m_DRIVE_BOX4, &s.m_DRIVE_BOX5, &s.m_DRIVE_BOX6};
        for (const std::string* name : names) {
            // The padded form must begin with the name itself, so padding can only append.
            Require(s.PadDisplayName(*name).compare(0, name->size(), *name) == 0, "padding keeps the name");
            // A name of "off" is not offered, so it is left out of the file-form round trip.
            if (*name == "off") continue;
            Require(s.ToDisplayName(s.ToInternalCode(*name)) == *name,
                    "an offered name reads back from its file form");
        }
        Require(s.m_DefaultDriveBox != "off" && !s.m_DefaultDriveBox.empty(),
                "a default box type is offered");
    }
}

}  // namespace

// The file is written as ini/TARNTool.ini in the folder made fresh for this run. The callback
// records each message id LoadIniFile shows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = fuzz::FreshFolder("ini");
    fuzz::WriteWorkFile("ini/TARNTool.ini", fuzz::AsText(data, size));
    std::vector<int> shown;
    CIniSetting loaded;
    const int result = loaded.LoadIniFile(folder, [&](int id) { shown.push_back(id); });
    // A result of 1 must come without messages. Any other result must be 0 with exactly one
    // message, either 7667 or 7668.
    if (result == 1) {
        Require(shown.empty(), "a loaded file shows no message");
        CheckLoaded(loaded);
    } else {
        Require(result == 0 && shown.size() == 1 && (shown[0] == 7667 || shown[0] == 7668),
                "a refused file shows one message");
    }
    return 0;
}
