/*
 * Takes the place of a real drawing surface: each overridden call appends its arguments to one of
 * three lists and draws nothing. Order is kept within a list but not between lists, so a test
 * cannot tell from them whether a text came before a fill.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/DrawContext.h"

// Keeps every drawing call, so a test can read what a paint produced.
class CRecordingDrawContext : public CDrawContext {
public:
    struct Image {
        int resourceId;
        int x;
        int y;
        int width;
    };
    struct Text {
        int x;
        int y;
        std::string text;
        CColor foreground;
        CColor background;
    };

    void FillRect(const CRect& rect, CColor color) override { fills.push_back({rect, color}); }
    void DrawImage(int resourceId, int x, int y, int width) override { images.push_back({resourceId, x, y, width}); }
    void DrawText(int x, int y, const std::string& text, CColor foreground, CColor background) override
    {
        texts.push_back({x, y, text, foreground, background});
    }

    struct Fill {
        CRect rect;
        CColor color;
    };
    // No method here empties the lists, so a second paint into the same object adds to the first.
    std::vector<Fill> fills;
    std::vector<Image> images;
    std::vector<Text> texts;
};
