/*
 * Builds the settings and unit records the plan-file tests share. StandardSettings gives every
 * controller and drive box its standard name and turns all three options on. RenamedSettings
 * changes four display names on top of that. Unit fills a UnitRecord in the parameter order
 * logical path, logical height, rack, rack position.
 */
#include "tests/files/ConstFileFixture.h"

#include <utility>

namespace const_file_test {

CIniSetting StandardSettings() {
    CIniSetting s;
    s.m_CTL1 = "ORN210", s.m_CTL2 = "ORN230", s.m_CTL3 = "ORN250", s.m_CTL4 = "ORN QX";
    s.m_CTL5 = "OKT R210", s.m_CTL6 = "OKT R220", s.m_CTL7 = "OKT R240", s.m_CTL8 = "OKT R260";
    s.m_CTL9 = "OKT R280";
    s.m_DRIVE_BOX1 = "QLE", s.m_DRIVE_BOX2 = "QLA", s.m_DRIVE_BOX3 = "QLI", s.m_DRIVE_BOX4 = "QLO";
    s.m_DRIVE_BOX5 = "QLY", s.m_DRIVE_BOX6 = "QL72";
    s.m_DUAL = "on", s.m_360HDD = "on", s.m_TRZ = "on", s.m_DefaultDriveBox = "QLA";
    return s;
}

CIniSetting RenamedSettings() {
    CIniSetting s = StandardSettings();
    // Only the ORN250, QLA, QLI and QLE names change; the other controllers and drive boxes keep
    // their standard names.
    s.m_CTL3 = "Big250", s.m_DRIVE_BOX2 = "Wide", s.m_DRIVE_BOX3 = "Twin", s.m_DRIVE_BOX1 = "Slim";
    return s;
}

UnitRecord Unit(std::string type, int lPath, int lHeight, int pRack, int pHeight, std::string id,
                std::string serial, std::string half) {
    // Designated initializers must follow the order in which UnitRecord declares its fields, so
    // this list follows that order rather than the parameter order.
    return UnitRecord{.UnitData = std::move(type),
                      .UnitID = std::move(id),
                      .SerialNo = std::move(serial),
                      .QLI_ID = std::move(half),
                      .L_PathNo = lPath,
                      .L_Height = lHeight,
                      .P_RackNo = pRack,
                      .P_Height = pHeight};
}

}  // namespace const_file_test
