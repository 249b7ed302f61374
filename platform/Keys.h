#pragma once

// Keys as the table's key handler receives them: the window system's
// virtual key codes; letters as their capital.
enum CKeyCode {
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_RIGHT = 0x27,
    VK_F2 = 0x71,
    // Tab with Shift held, which walks backwards.
    VK_BACKTAB = 0x109,
};
