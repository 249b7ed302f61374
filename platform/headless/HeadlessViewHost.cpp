/*
 * Stands in for a window by counting repaints and logging invalid areas; glide time moves only
 * when a frame is paced.
 */
#include "platform/headless/HeadlessViewHost.h"

#include "platform/headless/HeadlessPlatform.h"

namespace {
constexpr int FRAME_MS = 16;
}

CHeadlessViewHost::CHeadlessViewHost(CRect clientRect, CHeadlessPlatform* clock)
    : client(clientRect), m_clock(clock)
{
}

void CHeadlessViewHost::Invalidate(const CRect& rect, bool erase)
{
    if (recording)
        invalidations.push_back({rect, erase});
}

void CHeadlessViewHost::InvalidateAll(bool erase)
{
    Invalidate(client, erase);
}

void CHeadlessViewHost::UpdateNow()
{
    ++updates;
    if (onUpdate)
        onUpdate();
}

void CHeadlessViewHost::PaceGlideFrame()
{
    ++glideFrames;
    m_glideClockMs += FRAME_MS;
    // Keeps the platform's clock in step: ten frames add 160 ms to both, without real waiting.
    if (m_clock != nullptr)
        m_clock->Advance(FRAME_MS);
}
