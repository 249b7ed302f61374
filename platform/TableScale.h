#pragma once

#include "platform/Rect.h"

// How a table laid out for the window's normal size is shown in a window of
// any size: scaled by one factor in both directions and centred, never
// shrunk below its own pixels. The view works in the table's own (logical)
// pixels; the window maps paint, invalidation and the mouse with this.
class CTableScale {
public:
    // Shown 1:1, as big as the window.
    CTableScale() = default;
    // `normalWidth` x `normalHeight`: the table at the window's normal size
    // (0 when not known yet: shown 1:1). Off: shown 1:1 as big as the window.
    CTableScale(int normalWidth, int normalHeight, int windowWidth, int windowHeight, bool enabled);

    double Scale() const { return m_scale; }
    // Where the table's top-left lies in the window.
    int OffsetX() const { return m_offsetX; }
    int OffsetY() const { return m_offsetY; }
    // The table's own size: what the view lays out in.
    CRect LogicalClient() const { return {0, 0, m_logicalWidth, m_logicalHeight}; }
    // Nothing to map: the window shows the table's pixels as they are.
    bool Identity() const { return m_scale == 1.0 && m_offsetX == 0 && m_offsetY == 0; }

    // The table pixel under a window position (may lie outside the table).
    int ToLogicalX(double windowX) const;
    int ToLogicalY(double windowY) const;
    // The window pixels that show a table rectangle, rounded outwards.
    CRect ToWindow(const CRect& logical) const;

    bool operator==(const CTableScale&) const = default;

private:
    double m_scale = 1.0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_logicalWidth = 0;
    int m_logicalHeight = 0;
};
