// DriveChecks.h: the model's drive slot checks that the editor runs after a configuration was
// loaded or reset while no diagram is edited, chosen by model code and the 360HDD radio.
#pragma once

class CConstCtrl_Base;

// Runs the checks after a load; 0 when all pass, else the first non-zero result (the later
// checks do not run). The checks leave the counters the editor shows.
int DriveChecksAfterLoad(CConstCtrl_Base& model, int modelCode, int radioHdd);
// The same after a reset; most models clear the over-limit marks afterwards whatever the
// checks gave.
int DriveChecksAfterReset(CConstCtrl_Base& model, int modelCode, int radioHdd);
