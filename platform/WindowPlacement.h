#pragma once

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

// Top-left that centres a window on the screen, clamped to 0 so that a
// window larger than the screen keeps its title bar reachable.
inline CPoint CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    int x = (screenWidth - windowWidth) / 2;
    int y = (screenHeight - windowHeight) / 2;
    return {x < 0 ? 0 : x, y < 0 ? 0 : y};
}
