#pragma once
// The program's own Qt resources (src/res) live in the application library, which registers them only
// when asked to; a test that reads them asks first.

#include <QtGlobal>

inline void LoadProgramResources()
{
    static const bool bLoaded = [] {
        Q_INIT_RESOURCE(tavolin);
        return true;
    }();
    (void)bLoaded;
}
