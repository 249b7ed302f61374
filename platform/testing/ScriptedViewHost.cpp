/*
 * Stands in for a view in scripted runs: invalidations are recorded on request, updates are
 * counted and handed to a callback, and each glide frame moves the scripted clock on by a fixed
 * step.
 */
#include "platform/testing/ScriptedViewHost.h"

#include "platform/testing/ScriptedPlatform.h"

namespace {
constexpr int FRAME_MS = 16;
}

CScriptedViewHost::CScriptedViewHost(CRect clientRect, CScriptedPlatform* clock)
    : client(clientRect), m_clock(clock)
{
}

void CScriptedViewHost::Invalidate(const CRect& rect, bool erase)
{
    if (recording)
        invalidations.push_back({rect, erase});
}

void CScriptedViewHost::InvalidateAll(bool erase)
{
    Invalidate(client, erase);
}

void CScriptedViewHost::UpdateNow()
{
    ++updates;
    if (onUpdate)
        onUpdate();
}

void CScriptedViewHost::PaceGlideFrame()
{
    ++glideFrames;
    if (m_clock != nullptr)
        m_clock->Advance(FRAME_MS);
}
