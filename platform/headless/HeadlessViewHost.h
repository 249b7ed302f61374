#pragma once

#include <functional>
#include <vector>

#include "platform/ViewHost.h"

class CHeadlessPlatform;

// A window without a screen: records what is invalidated and when the view
// is asked to repaint.
class CHeadlessViewHost : public CViewHost {
public:
    explicit CHeadlessViewHost(CRect client = {0, 0, 784, 520}, CHeadlessPlatform* clock = nullptr);

    void Invalidate(const CRect& rect, bool erase) override;
    void InvalidateAll(bool erase) override;
    void UpdateNow() override;
    void PaceGlideFrame() override;
    // Advances a frame at each paced frame, so glides take their frames
    // whatever the real time.
    long GlideClockMs() const override { return m_glideClockMs; }
    void SetCapture() override { captured = true; }
    void ReleaseCapture() override { captured = false; }
    CRect ClientRect() const override { return client; }

    struct Invalidation {
        CRect rect;
        bool erase;
    };

    CRect client;
    bool captured = false;
    bool recording = true;
    int updates = 0;
    int glideFrames = 0;
    std::vector<Invalidation> invalidations;
    std::function<void()> onUpdate;

private:
    CHeadlessPlatform* m_clock;
    long m_glideClockMs = 0;
};
