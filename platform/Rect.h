#pragma once

// A rectangle in client pixels; right and bottom are exclusive, as in the
// window system the games were designed for.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool operator==(const CRect&) const = default;
};
