#pragma once
// What the fuzz targets share: a Qt application without a display whose message boxes are answered at
// once, archives over the input's bytes, the request that says where and how a label is drawn, and the
// pictures that the sheet view, the printer, print preview and the export draw into.

#include "framework/archive.h"
#include "platform/dc.h"
#include "platform/wintypes.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// Once per process, from LLVMFuzzerInitialize: the offscreen platform and one QApplication, every
// message box answered with OK, the settings file in a scratch folder, Qt's warnings silenced.
void FuzzInit();

// Runs read over a loading archive on the bytes; false when it ran out of data or met damage.
bool LoadFrom(const QByteArray& bytes, const std::function<void(CArchive&)>& read);
QByteArray StoreTo(const std::function<void(CArchive&)>& write);
// The input of libFuzzer without a copy.
QByteArray InputBytes(const uint8_t* data, size_t size);

// A property that must hold for every input; a broken one aborts with its description, which libFuzzer
// reports as a crash and keeps the input of.
void FuzzCheck(bool bHolds, const char* pszWhat);

// Where a label is drawn: the kind of picture, its window origin (the view's scrolling), the cell's
// top-left corner and size, the zoom, the rotation and the caption flag. Its archive form leads the
// inputs of the drawing targets, so that the fuzzer reaches every cell, zoom and rotation.
struct DrawRequest {
    BYTE nKind = 0; // FuzzSurface::Kind
    BYTE bShowText = 1;
    CPoint ptWindowOrg{0, 0};
    CPoint pt{0, 0};
    CSize size{400, 200};
    float fZoom = 1.0f;
    float fRotation = 0.0f;

    void Serialize(CArchive& ar);
    // 1 for the export picture, drawn downward in pixels; 0 for the others.
    BYTE Bitmap() const;
};

struct DcSurface;

class FuzzSurface {
public:
    enum Kind : BYTE {
        Bitmap,       // the export: pixels, y downward
        ScreenInches, // the sheet view in 0.001 inch
        ScreenMetric, // the sheet view in 0.01 mm
        Printer,      // a 600 dpi page in 0.001 inch
        Preview,      // print preview: the screen's output with a printer's attributes
        kKinds
    };
    // Any number picks a kind (modulo the count).
    FuzzSurface(int nKind, CPoint ptWindowOrg);
    ~FuzzSurface();
    FuzzSurface(const FuzzSurface&) = delete;
    FuzzSurface& operator=(const FuzzSurface&) = delete;

    CDC* DC();

private:
    std::unique_ptr<DcSurface> m_pSurface;
};
