/*
 * Hands out pointers into the map itself, which later inserts leave valid.
 */
#include "platform/qt/ImageTable.h"

const QPixmap* CImageTable::Find(int resourceId) const
{
    auto found = m_images.find(resourceId);
    return found == m_images.end() ? nullptr : &found->second;
}
