// CIniSetting.h: the settings record: display names of the nine models and six drive box
// types in both languages, the three option switches, and the current-language block.
// Every object that shows or compares names keeps its own copy by value.
#pragma once

#include <array>
#include <functional>
#include <string>

class CIniSetting {
public:
    // Shows a message by its English id (the language is not known while loading).
    using MessageFn = std::function<void(int englishId)>;

    // Kinds of value that CheckIniValue tells apart.
    enum class ValueKind { Name6, Name8, Name4, Option };

    CIniSetting();

    // Finds the single "*.ini" file of folder and reads it; 1 on success, 0 after the failure
    // message has been shown through show.
    int LoadIniFile(const std::string& folder, const MessageFn& show);
    void ReadIniFile(const std::string& path);
    void SelectLanguage(int language);

    std::string PadDisplayName(const std::string& name) const;
    std::string ToInternalCode(const std::string& name) const;
    std::string ToDisplayName(const std::string& value) const;

    int m_ErrorCount = 0;
    std::array<char, 10> m_ReadBuf{};

    std::string m_CJ1, m_CJ2, m_CJ3, m_CJ4, m_CJ5, m_CJ6, m_CJ7, m_CJ8, m_CJ9;
    std::string m_CE1, m_CE2, m_CE3, m_CE4, m_CE5, m_CE6, m_CE7, m_CE8, m_CE9;
    std::string m_DJ1, m_DJ2, m_DJ3, m_DJ4, m_DJ5, m_DJ6;
    std::string m_DE1, m_DE2, m_DE3, m_DE4, m_DE5, m_DE6;
    std::string m_SHOWJ, m_SHOWE;
    std::string m_360J, m_360E;
    std::string m_TRZJ, m_TRZE;

    std::string m_CTL1, m_CTL2, m_CTL3, m_CTL4, m_CTL5, m_CTL6, m_CTL7, m_CTL8, m_CTL9;
    std::string m_DRIVE_BOX1, m_DRIVE_BOX2, m_DRIVE_BOX3, m_DRIVE_BOX4, m_DRIVE_BOX5, m_DRIVE_BOX6;
    std::string m_DUAL;
    std::string m_DefaultDriveBox;
    std::string m_360HDD;
    std::string m_TRZ;

    // Checks one value just read into m_ReadBuf (length given) and stores it in target.
    void CheckIniValue(int length, std::string& target, ValueKind kind);
    void CheckIniSetting();
};
