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
    // Called after each repaint of a glide: holds the card on screen until
    // the display's next frame is due, letting no input through.
    virtual void PaceGlideFrame() = 0;
    // Milliseconds on a steady clock: a glide places its card by the time
    // gone, so it lasts as long however fast frames come.
    virtual long GlideClockMs() const = 0;
    // How long one frame of the display lasts.
    virtual int GlideFrameMs() const { return 16; }
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual CRect ClientRect() const = 0;
};
