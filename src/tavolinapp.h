#pragma once
// The application object: the framework's application with the options of "SetupInfo.ini" (read when it is
// built, before any window exists). The program has one, theApp, built before main runs; tests build
// their own. It installs its options as the lower layers' CAppOptions for its life.

#include "framework/winapp.h"
#include "tavolinoptions.h"

class CMainFrame;

class CTavolinApp : public CWinApp, public CTavolinOptions {
public:
    CTavolinApp();
    ~CTavolinApp() override;

    BOOL InitInstance() override;

    // The document template of the label document (resource IDR_TAVOLTYPE), added to the application.
    void AddTavolinTemplate();
    // The main frame, created from IDR_MAINFRAME and made the application's main window.
    CMainFrame* CreateMainFrame();

    // The single-instance guard of the running program.
    void* m_hMutex = nullptr;
};
