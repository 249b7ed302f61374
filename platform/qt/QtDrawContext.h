/*
 * Paints through a borrowed QPainter, with bitmaps looked up by number in a borrowed CImageTable;
 * both must outlive the object. Text takes the painter's current font and is skipped where Touches
 * finds nothing to repaint.
 */
#pragma once

#include "platform/DrawContext.h"

class CImageTable;
class QPainter;

class CQtDrawContext : public CDrawContext {
public:
    CQtDrawContext(QPainter& painter, const CImageTable& images);

    bool Touches(const CRect& rect) const override;
    void FillRect(const CRect& rect, CColor color) override;
    void DrawImage(int resourceId, int x, int y, int width) override;
    void DrawText(int x, int y, const std::string& text, CColor foreground, CColor background) override;
    void DrawLabel(int x, int y, const std::string& text, CColor foreground, CColor background,
                   int maxWidth) override;

private:
    QPainter& m_painter;
    const CImageTable& m_images;
};
