#pragma once

// Qt
#include <QPixmap>
// Std
#include <map>

// A program's bitmaps by resource number, rendered once at start-up.
class CImageTable {
public:
    void Insert(int resourceId, const QPixmap& pixmap) { m_images[resourceId] = pixmap; }
    // Null when the number is unknown.
    const QPixmap* Find(int resourceId) const;
    bool Contains(int resourceId) const { return m_images.count(resourceId) != 0; }
    std::size_t Size() const { return m_images.size(); }

private:
    std::map<int, QPixmap> m_images;
};
