#pragma once
// The one place that turns a symbology type number into a symbology object.

#include "barcode/barcode.h"

#include <memory>

// The class and variant of the type number; PDF417 for 7 and for every number that names no symbology.
std::unique_ptr<CBarCode> CreateBarCode(int eSymbolType);
