/*
 * Constructs the eight-path cable figure view on form template 131 from the eight-path row.
 */
#include "cable/CWiringPQ500H_HDlg.h"

namespace {

constexpr int kFormTemplate = 131;

}  // namespace

CWiringPQ500H_HDlg::CWiringPQ500H_HDlg() : CWiringPQ500HDlg(kFormTemplate, EightPathRow()) {}
