// CreateSteps.h: the model's part of the editor's Create, Reset and Load commands, without any
// window: which diagram Create generates from, the two generations with their checks and unit
// ids, the return to the reset snapshot, and what the mark-carrying model families hand over.
#pragma once

class CConstCtrl_Base;

// What Create does for an edit mode and a model code.
enum class Generation {
    FromLogical,   // check the logical diagram, derive the physical one
    FromPhysical,  // check the physical diagram, derive the logical one
    CheckOnly,     // check both diagrams, change neither
};
Generation GenerationFor(int editMode, int modelCode);

// Checks the logical diagram and, when it passes, numbers it and derives the physical diagram
// with its ids. 0, or the check's code with nothing changed.
int GenerateFromLogical(CConstCtrl_Base& model, int modelCode);
// Checks the physical diagram and derives the logical one; the derived data is checked (for the
// ORN QX the derivation's own result counts). 0 with both diagrams numbered, or the first
// failing code; the derived logical positions are removed again when the physical diagram was
// being edited (the ORN QX derivation removes its own).
int GenerateFromPhysical(CConstCtrl_Base& model, int modelCode, int editMode);
// The logical check, then the physical one; the first failing code.
int CheckBothDiagrams(CConstCtrl_Base& model);

// Racks and units back to the reset snapshot: 0, or 99 when the racks could not be restored
// (the units are then left as they were).
int RestoreSnapshot(CConstCtrl_Base& model);
// Every drive slot counter of the model to 0.
void ZeroSlotCounters(CConstCtrl_Base& model);

// The model families whose over-limit and blue marks the commands carry between the diagrams
// (codes 0 to 3, 5 and 6): how many over-limit marks they hand over and whether a blue mark
// goes with them. Other codes hand over nothing.
struct MarkFamily {
    int overLimitMarks = 0;
    bool blue = false;
    bool carries() const { return overLimitMarks > 0; }
};
MarkFamily MarkFamilyOf(int modelCode);
