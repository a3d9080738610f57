#pragma once
// What a frame needs to make its views: the view class, the document they show, the template, and the
// frame it replaces (if any). The template fills it in for the frame's OnCreateClient, which hands it on to
// CreateView or to a splitter.

struct CRuntimeClass;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
