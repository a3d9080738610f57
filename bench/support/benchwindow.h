#pragma once
// The program as the window benchmarks measure it: a real main frame of 1024 x 768 on the offscreen
// platform with one new document, its sheet view at 100 %.

#include "tavolin.h"

class CMainFrame;
class CTavolinDoc;
class CTavolinView;

class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    CTavolinApp app;
    CMainFrame* pFrame = nullptr;
    CTavolinDoc* pDoc = nullptr;
    CTavolinView* pView = nullptr;
};
