#pragma once

#include "platform/DrawContext.h"
#include "platform/Rect.h"
#include "platform/ViewHost.h"

// Mouse key flags, as the mouse handlers receive them.
enum CMouseFlags {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

// Base of the game tables: paint and mouse handlers, and the window services
// cards and piles use to move themselves.
class CView {
public:
    explicit CView(CViewHost& host) : m_host(host) {}
    virtual ~CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    virtual void OnPaint(CDrawContext& dc) = 0;
    virtual void OnLButtonDown(int /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnLButtonUp(int /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnRButtonDown(int /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnRButtonUp(int /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnMouseMove(int /*flags*/, int /*x*/, int /*y*/) {}
    // The second press of a double click, after its own press.
    virtual void OnLButtonDblClk(int /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnSize(int /*width*/, int /*height*/) {}
    // A key pressed on the table (a CKeyCode, or a capital letter).
    virtual void OnKeyDown(int /*key*/) {}
    // A press or key the window dropped because the view was still busy
    // with the one before (e.g. a glide it started).
    virtual void OnInputDropped() {}

    // Virtual, so that a table can repaint what it draws around a card
    // whenever the card moves.
    virtual void Invalidate(const CRect& rect, bool erase) { m_host.Invalidate(rect, erase); }
    void InvalidateAll(bool erase = true) { m_host.InvalidateAll(erase); }
    void UpdateWindow() { m_host.UpdateNow(); }
    void PaceGlideFrame() { m_host.PaceGlideFrame(); }
    long GlideClockMs() const { return m_host.GlideClockMs(); }
    int GlideFrameMs() const { return m_host.GlideFrameMs(); }
    // A glide under way jumps to its end (the person hurried the deal).
    virtual bool GlidesHurried() const { return false; }
    // The colour around the table when the window is wider or taller than
    // the table shown in it.
    virtual CColor BackgroundColor() const { return {}; }
    void SetCapture() { m_host.SetCapture(); }
    void ReleaseCapture() { m_host.ReleaseCapture(); }
    CRect GetClientRect() const { return m_host.ClientRect(); }

private:
    CViewHost& m_host;
};
