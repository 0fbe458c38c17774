// SaveName.h: the file name that Save proposes for a configuration: the model's display name
// and, when the controller has a serial number, "_" and the serial.
#pragma once

#include <string>
#include <string_view>

class CIniSetting;

// The display name of the model code that names its files (for the ORN QX with QL72 boxes the
// QL72 box type's name); empty for a code outside the table.
std::string SaveDisplayName(int modelCode, const CIniSetting& settings);

// The serial as it may stand in a file name: trailing blanks removed, and every path separator,
// "..", control character and \ / : * ? " < > | made "_". Double-byte characters of code page
// 932 are kept whole.
std::string SerialForFileName(std::string_view serial);

// "<name>.csv" or "<name>_<serial>.csv", in code page 932 bytes like its parts.
std::string ProposedFileName(int modelCode, const CIniSetting& settings, std::string_view serial);
