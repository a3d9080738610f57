#pragma once
// The one place that turns a symbology type number into a symbology object.

#include "barcode/barcode.h"

#include <memory>

// The class and variant of the type number; PDF417 for 7 and for every number that names no symbology.
std::unique_ptr<CBarCode> CreateBarCode(int eSymbolType);

// A copy of an object that CreateBarCode made: the same class, every field as the original holds it. A
// sheet's labels differ only in a few fields, so copying one set-up object is the cheap way to make many.
std::unique_ptr<CBarCode> CopyBarCode(const CBarCode& code);
// Makes target hold every field as code holds it, as a copy of code would; FALSE, with target unchanged,
// when the two are not of the same class. Reusing an object keeps the storage of its texts.
BOOL AssignBarCode(CBarCode& target, const CBarCode& code);
