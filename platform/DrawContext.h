#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Rect.h"

// What the game views draw with. Only a view's paint handler receives one.
class CDrawContext {
public:
    virtual ~CDrawContext() = default;

    // False when a paint through this context cannot change the rectangle
    // (the window repaints only elsewhere), so drawing there can be skipped.
    virtual bool Touches(const CRect& /*rect*/) const { return true; }
    virtual void FillRect(const CRect& rect, CColor color) = 0;
    // A frame `thickness` pixels wide just inside `rect`.
    void FrameRect(const CRect& rect, CColor color, int thickness)
    {
        FillRect({rect.left, rect.top, rect.right, rect.top + thickness}, color);
        FillRect({rect.left, rect.bottom - thickness, rect.right, rect.bottom}, color);
        FillRect({rect.left, rect.top + thickness, rect.left + thickness, rect.bottom - thickness}, color);
        FillRect({rect.right - thickness, rect.top + thickness, rect.right, rect.bottom - thickness}, color);
    }
    // Copies the image with the given resource number to (x, y); only its
    // left `width` pixels when width is smaller than the image.
    virtual void DrawImage(int resourceId, int x, int y, int width) = 0;
    // Text with an opaque background, top-left at (x, y).
    virtual void DrawText(int x, int y, const std::string& text, CColor foreground, CColor background) = 0;
    // A label on the table: cut with an ellipsis to `maxWidth` pixels, and
    // outlined where its colour would not stand out from the background.
    virtual void DrawLabel(int x, int y, const std::string& text, CColor foreground, CColor background, int maxWidth)
    {
        (void)maxWidth;
        DrawText(x, y, text, foreground, background);
    }
};
