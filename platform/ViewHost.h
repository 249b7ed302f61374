#pragma once

#include "platform/Rect.h"

// The window a view lives in: what the view asks of the window system.
class CViewHost {
public:
    virtual ~CViewHost() = default;

    virtual void Invalidate(const CRect& rect, bool erase) = 0;
    virtual void InvalidateAll(bool erase) = 0;
    // Repaints the invalid area now, before returning.
    virtual void UpdateNow() = 0;
    // Called after each repaint of a glide: holds the card on screen for
    // one display frame so the movement is seen, letting no input through.
    virtual void PaceGlideFrame() = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual CRect ClientRect() const = 0;
};
