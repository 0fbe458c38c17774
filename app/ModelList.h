// ModelList.h: the entries of the main dialog's model list, in their fixed order, and which
// models offer the trace import.
#pragma once

#include <string>
#include <vector>

class CIniSetting;

struct ModelListEntry {
    std::string text;  // display name followed by the suffix of the language, UTF-8
    int modelCode;
};

// The entries of the models whose current display name is not "off"; settings must have its
// current-language block selected for language (0 Japanese, 1 English).
std::vector<ModelListEntry> ModelListEntries(const CIniSetting& settings, int language);

// Whether "Load log" is offered for the model: ORN210, ORN230 and ORN250 (codes 0, 1, 2, 3, 5).
bool IsTraceImportModel(int modelCode);
