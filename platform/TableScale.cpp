#include "platform/TableScale.h"

#include <algorithm>
#include <cmath>

CTableScale::CTableScale(int normalWidth, int normalHeight, int windowWidth, int windowHeight, bool enabled)
    : m_logicalWidth(windowWidth), m_logicalHeight(windowHeight)
{
    if (!enabled || normalWidth <= 0 || normalHeight <= 0)
        return;
    double scale = std::min(static_cast<double>(windowWidth) / normalWidth,
                            static_cast<double>(windowHeight) / normalHeight);
    // A window smaller than normal in one direction shows the table 1:1 as
    // before; only a larger one scales it up.
    m_scale = std::max(scale, 1.0);
    // The small addend keeps a quotient such as 799.9999 from losing a pixel.
    m_logicalWidth = std::min(normalWidth, static_cast<int>(windowWidth / m_scale + 1e-9));
    m_logicalHeight = std::min(normalHeight, static_cast<int>(windowHeight / m_scale + 1e-9));
    m_offsetX = static_cast<int>((windowWidth - m_logicalWidth * m_scale) / 2);
    m_offsetY = static_cast<int>((windowHeight - m_logicalHeight * m_scale) / 2);
}

int CTableScale::ToLogicalX(double windowX) const
{
    return static_cast<int>(std::floor((windowX - m_offsetX) / m_scale));
}

int CTableScale::ToLogicalY(double windowY) const
{
    return static_cast<int>(std::floor((windowY - m_offsetY) / m_scale));
}

CRect CTableScale::ToWindow(const CRect& logical) const
{
    return {static_cast<int>(std::floor(logical.left * m_scale)) + m_offsetX,
            static_cast<int>(std::floor(logical.top * m_scale)) + m_offsetY,
            static_cast<int>(std::ceil(logical.right * m_scale)) + m_offsetX,
            static_cast<int>(std::ceil(logical.bottom * m_scale)) + m_offsetY};
}
