/*
 * Brings up a frame with a new document, then looks up the document and view pointers that the
 * benchmarks use.
 */
#include "benchwindow.h"

#include <QApplication>

#include "mainfrm.h"
#include "tavolindoc.h"
#include "tavolinview.h"

BenchWindow::BenchWindow()
{
    app.AddTavolinTemplate();
    pFrame = app.CreateMainFrame();
    pFrame->resize(1024, 768);
    pFrame->show();
    app.OnFileNew();
    QApplication::processEvents();
    pDoc = dynamic_cast<CTavolinDoc*>(pFrame->GetActiveDocument());
    pView = dynamic_cast<CTavolinView*>(pFrame->GetActiveViewOfChild());
}

BenchWindow::~BenchWindow()
{
    // A benchmark's changes are no design to be asked about.
    if (pDoc != nullptr)
        pDoc->SetModifiedFlag(FALSE);
    // Deleted here because the member app is destroyed only after this body ends.
    delete pFrame;
}
