#pragma once
// The framework's view: a window that shows a document and is told when it changes.

#include "framework/document.h"

#include <QWidget>

class CView : public QWidget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // The document changed; the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
