#pragma once

#include "shell/FrameState.h"

// Sets the frame's busy flag for as long as it lives and then puts back
// what was there, so nested sequences leave it set until the outermost ends.
class CBusyScope {
public:
    explicit CBusyScope(CFrameState& frame) : m_frame(frame), m_saved(frame.ComputerBusy) { m_frame.ComputerBusy = 1; }
    ~CBusyScope() { m_frame.ComputerBusy = m_saved; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    CFrameState& m_frame;
    int m_saved;
};
