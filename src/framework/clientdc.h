#pragma once
// Device contexts of windows outside their paints.
//
//   CClientDC dc(pView)   draws on the view at once (into its surface, CView::GetDrawingSurface); the view
//                         shows the drawing when the context goes.
//   CWindowDC dc(nullptr) the screen: no drawing, only the mapping and the measures of the screen at its
//                         resolution, for converting between logical units and pixels.
//
// Both map as the screen maps (DeviceCaps::ForScreen), in MM_TEXT until SetMapMode.

#include "platform/dc.h"

#include <QPainter>
#include <memory>

class CWnd;
class CView;

namespace afxdetail {
// Holds the painter before the context that draws with it is built.
struct PainterHolder {
    std::unique_ptr<QPainter> m_pPainterOwned;
};
} // namespace afxdetail

class CClientDC : private afxdetail::PainterHolder, public CDC {
public:
    // A window that is no view gives a context that only converts.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC();

private:
    CView* m_pView;
};

class CWindowDC : public CDC {
public:
    // pWnd null: the screen.
    explicit CWindowDC(CWnd* pWnd);
};
